#pragma once

namespace Engine {

class TypeTable;

/// Lists the classes of this folder that content can name.
void RegisterLevelTypes(TypeTable& types);

}  // namespace Engine
