/*
 * Drops the height from the offset before measuring it, and logs nothing while either handle is
 * empty.
 */
#include "foundation/utilities/distance_to_object.h"

#include "engine/core/log.h"

namespace Game {

void DistanceToObject::Describe(Engine::Fields& fields) {
    fields("from", _from);
    fields("to", _to);
}

void DistanceToObject::Update() {
    if (_from && _to) {
        const Vec2 offset = (_from->Position() - _to->Position()).XZ();
        Engine::Log::Info(Engine::Format("{0} {1}", offset.Length(), offset.LengthSquared()));
    }
}

}  // namespace Game
