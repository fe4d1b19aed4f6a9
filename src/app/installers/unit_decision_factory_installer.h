#pragma once

namespace Engine {
class Container;
}

namespace Game {

/// Fills the child container of `CompositeDecisionFactory` with a factory for each decision of a
/// unit.
struct UnitDecisionFactoryInstaller {
    static void Install(Engine::Container& container);
};

}  // namespace Game
