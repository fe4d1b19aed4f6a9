#pragma once

namespace Engine {
class TypeTable;
}

namespace Game {

/// Lists the repair items and their companions for content.
void RegisterRepairTypes(Engine::TypeTable& types);

}  // namespace Game
