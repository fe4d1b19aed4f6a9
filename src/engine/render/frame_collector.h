#pragma once

#include "engine/render/frame.h"

namespace Engine {

/// Fills `frame` with the running game's picture at the screen's size.
void CollectFrame(Frame& frame);

}  // namespace Engine
