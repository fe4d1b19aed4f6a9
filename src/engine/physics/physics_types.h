#pragma once

namespace Engine {

class TypeTable;

/// Lists the classes of this folder that content can name.
void RegisterPhysicsTypes(TypeTable& types);

}  // namespace Engine
