#pragma once

#include <memory>

namespace Engine {

class Texture;

/// A white disc that fades toward its rim: the picture of blob shadows and of plain particles.
/// The GL drawer works it out in its shader rather than read it, which is quicker on a software
/// rasteriser; its texels say what that gives.
const std::shared_ptr<const Texture>& SoftDot();

}  // namespace Engine
