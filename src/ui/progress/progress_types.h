#pragma once

namespace Engine {
class TypeTable;
}

namespace Game {

/// Lists the progress bars, and their parts, that content can name.
void RegisterProgressTypes(Engine::TypeTable& types);

}  // namespace Game
