#pragma once

namespace Engine {
class TypeTable;
}

namespace Game {

/// Lists every class that content can name, the engine's included.
void RegisterGameTypes(Engine::TypeTable& types);

}  // namespace Game
