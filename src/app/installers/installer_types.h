#pragma once

namespace Engine {
class TypeTable;
}

namespace Game {

/// Lists the classes of this folder that content can name.
void RegisterInstallerTypes(Engine::TypeTable& types);

}  // namespace Game
