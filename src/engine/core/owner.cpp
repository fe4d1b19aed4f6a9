/*
 * Throws the error for an empty `Handle`, outside of its template.
 */
#include "engine/core/owner.h"

#include <stdexcept>

namespace Engine::Detail {

void ThrowEmptyHandle() {
    throw std::logic_error("An empty handle was used: its target was never set or is gone");
}

}  // namespace Engine::Detail
