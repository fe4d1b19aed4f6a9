// The material properties that code refers to.
#pragma once

#include "engine/render/material.h"

namespace Game::inline Constants::MaterialHashes {

// The literal picks the property, and its case differs from the constant's: `_frontColor` refers
// to "_FrontColor". Renaming a constant changes nothing at run time, but editing a literal refers
// to another property.
inline constexpr Engine::PropertyId _frontColor{"_FrontColor"};
inline constexpr Engine::PropertyId _topColor{"_TopColor"};
inline constexpr Engine::PropertyId _bottomColor{"_BottomColor"};
inline constexpr Engine::PropertyId _rightColor{"_RightColor"};
inline constexpr Engine::PropertyId _rimColor{"_RimColor"};
inline constexpr Engine::PropertyId _alpha{"_Alpha"};
inline constexpr Engine::PropertyId _fogColor{"_FogColor"};

}  // namespace Game::inline Constants::MaterialHashes
