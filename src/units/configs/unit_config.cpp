/*
 * Binds the members of a unit's stats and of its config to the keys that name them in the data.
 */
#include "units/configs/unit_config.h"

#include "engine/canvas/sprite.h"

namespace Game {

void UnitStatConfig::Describe(Engine::Fields& fields) {
    fields("damage", Damage);
    fields("attackSpeed", AttackSpeed);
    fields("health", Health);
    fields("walkSpeed", WalkSpeed);
    fields("runSpeed", RunSpeed);
    fields("rotationSpeed", RotationSpeed);
    fields("upRotateThreshold", UpRotateThreshold);
}

void UnitConfig::Describe(Engine::Fields& fields) {
    fields.Required("viewConfig", ViewConfig);
    fields("icon", Icon);
    fields.Required("skinId", SkinId);
    fields("defaultSkin", DefaultSkin);
    fields("behaviourId", BehaviourId);
    fields("layer", Layer);
    fields.Required("statConfig", StatConfig);
    // The member starts as false, so a config takes part in the draw of `RandomUnitConfig` only if
    // its data says so.
    fields("isAvailableToRandomAI", IsAvailableToRandomAI);
}

}  // namespace Game
