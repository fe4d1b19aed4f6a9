/*
 * Loads a pool's settings and copies the booster's button info straight out of the prefab's JSON,
 * so no instance is needed.
 */
#include "gameplay/power_ups/power_ups_config.h"

#include "engine/canvas/sprite.h"
#include "gameplay/power_ups/power_up.h"

namespace Game {

void PowerUpInfo::Describe(Engine::Fields& fields) {
    fields.Required("type", type);
    fields("name", name);
    fields("description", description);
    fields("buttonIcon", buttonIcon);
}

void PowerUpPoolConfig::Describe(Engine::Fields& fields) {
    ScriptableComponentObjectPoolConfig::Describe(fields);
    fields("gameMode", _gameMode);
    if (!fields.IsReading()) {
        return;
    }
    // The buttons are shown before any booster has been made.
    const auto kind = Prefab().FindComponentType(Engine::Type::Of<PowerUp>());
    if (!kind) {
        throw Engine::DataError(Prefab().Name() + " has no PowerUp on its root");
    }
    // The concrete class's name is the key of its component.
    const Engine::Json& components = *Prefab().Root().Find("components");
    // Not strict, because the component also holds fields such as pickDuration that PowerUpInfo
    // doesn't describe.
    Engine::FromJson(*components.Find(kind->Name()), _info, {.isStrict = false});
}

}  // namespace Game
