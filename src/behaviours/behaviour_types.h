#pragma once

namespace Engine {
class TypeTable;
}

namespace Game {

/// Lists the classes of this folder that content can name.
void RegisterBehaviourTypes(Engine::TypeTable& types);

}  // namespace Game
