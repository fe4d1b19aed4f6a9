#pragma once

namespace Engine {
class TypeTable;
}

namespace Game {

/// Lists the classes of this folder that content can name.
void RegisterServiceTypes(Engine::TypeTable& types);

}  // namespace Game
