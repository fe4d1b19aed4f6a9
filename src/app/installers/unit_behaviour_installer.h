/*
 * Declares the installer that supplies unit behaviours with their collection of configs.
 */
#pragma once

#include "behaviours/configs/behaviour_config.h"
#include "engine/scene/installer.h"

namespace Game {

/// Binds `IUnitBehaviourService`, and what builds the behaviours.
class UnitBehaviourInstaller final : public Engine::Installer {
public:
    // The collection is required, as the config repository is built over it.
    void Describe(Engine::Fields& fields) override {
        fields.Required("configCollection", _configCollection);
    }
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Asset<BehaviourConfigCollection> _configCollection;
};

}  // namespace Game
