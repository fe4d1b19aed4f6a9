/*
 * Config that exposes the key give-away settings to content as one nested field, `keysGiveAway`.
 */
#pragma once

#include "engine/scene/asset.h"
#include "gameplay/keys/keys_give_away_settings.h"

namespace Game {

class GameSettings final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override { fields("keysGiveAway", keysGiveAway); }

    KeysGiveAwaySettings keysGiveAway;
};

}  // namespace Game
