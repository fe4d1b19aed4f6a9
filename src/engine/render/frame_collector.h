#pragma once

#include <memory>
#include <vector>

#include "engine/render/frame.h"

namespace Engine {

class SceneObject;

/// Fills `frame` with the running game's picture at the screen's size.
void CollectFrame(Frame& frame);

/// The pictures that `root` and what is under it may show, hidden parts included: those of its
/// renderers' materials, its skies and its images' sprites. There may be repeats and nulls.
std::vector<std::shared_ptr<const Texture>> PicturesOf(const SceneObject& root);

/// Has these unpacked with the next frame drawn that bakes no level, and kept until the next level
/// is first drawn, so that the frame which first shows them does not have to: for a screen that
/// opens in the middle of play. Replaces what an earlier call asked for, if no frame has taken it.
void PreparePictures(std::vector<std::shared_ptr<const Texture>> pictures);

}  // namespace Engine
