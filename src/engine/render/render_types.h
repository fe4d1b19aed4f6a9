#pragma once

namespace Engine {

class TypeTable;

/// Lists the classes of this folder that content can name.
void RegisterRenderTypes(TypeTable& types);

}  // namespace Engine
