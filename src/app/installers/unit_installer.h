/*
 * Declares the installer of the unit services, which keeps the collections of unit, skin and sound
 * configs.
 */
#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/installer.h"

namespace Game {

// The assets below only need these names, so a change to a config does not touch those who include
// this header.
struct UnitConfigCollection;
struct UnitSkinConfigCollection;
struct UnitSoundConfigCollection;

class UnitInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override;
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Asset<UnitConfigCollection> _unitConfigCollection;
    Engine::Asset<UnitSkinConfigCollection> _skinConfigCollection;
    Engine::Asset<UnitSoundConfigCollection> _soundConfigCollection;
};

}  // namespace Game
