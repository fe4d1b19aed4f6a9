#pragma once

#include <memory>

namespace Engine {

class Texture;

/// A white disc that fades toward its rim: the picture of blob shadows and of plain particles.
const std::shared_ptr<const Texture>& SoftDot();

}  // namespace Engine
