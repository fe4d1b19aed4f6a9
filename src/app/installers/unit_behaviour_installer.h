#pragma once

#include "behaviours/configs/behaviour_config.h"
#include "engine/scene/installer.h"

namespace Game {

/// Binds `IUnitBehaviourService`, and what builds the behaviours.
class UnitBehaviourInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("configCollection", _configCollection);
    }
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Asset<BehaviourConfigCollection> _configCollection;
};

/// Fills the child container of `CompositeStateFactory`.
struct UnitStateFactoryInstaller {
    static void Install(Engine::Container& container);
};

/// Fills the child container of `CompositeDecisionFactory`.
struct UnitDecisionFactoryInstaller {
    static void Install(Engine::Container& container);
};

}  // namespace Game
