#pragma once

namespace Engine {
class TypeTable;
}

namespace Game {

/// Lists the views of the screens, and their parts, that content can name.
void RegisterScreenTypes(Engine::TypeTable& types);

}  // namespace Game
