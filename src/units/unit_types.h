#pragma once

namespace Engine {
class TypeTable;
}

namespace Game {

/// Lists the classes of this folder that content can name.
void RegisterUnitTypes(Engine::TypeTable& types);

}  // namespace Game
