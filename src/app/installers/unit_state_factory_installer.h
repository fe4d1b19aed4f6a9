#pragma once

namespace Engine {
class Container;
}

namespace Game {

/// Fills the child container of `CompositeStateFactory` with a factory for each state of a unit.
struct UnitStateFactoryInstaller {
    static void Install(Engine::Container& container);
};

}  // namespace Game
