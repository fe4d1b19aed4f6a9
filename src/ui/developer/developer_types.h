/*
 * Declares the one call that registers the developer panels' types.
 */
#pragma once

namespace Engine {
class TypeTable;
}

namespace Game {

void RegisterDeveloperTypes(Engine::TypeTable& types);

}  // namespace Game
