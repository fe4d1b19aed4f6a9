#pragma once

namespace Engine {

class TypeTable;

/// Lists the classes of this folder that content can name.
void RegisterNavigationTypes(TypeTable& types);

}  // namespace Engine
