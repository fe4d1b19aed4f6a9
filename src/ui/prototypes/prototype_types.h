/*
 * Declares the function that adds the trial types to a type table.
 */
#pragma once

namespace Engine {
class TypeTable;
}

namespace Game {

void RegisterPrototypeTypes(Engine::TypeTable& types);

}  // namespace Game
