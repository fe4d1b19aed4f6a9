#pragma once

#include "engine/core/fields.h"
#include "foundation/pools/game_object_pool_config.h"

namespace Game {

/// When the key comes into a match, and how it appears.
struct KeysGiveAwaySettings {
    /// Seconds of play after which a hunter needs only `MinTasksCompleted` kills for it.
    float TimeToGetKey = 0.0f;
    int MinTasksCompleted = 0;
    Engine::Asset<ScriptableGameObjectPoolConfig> KeyPoolConfig;
    float InitialShowKeyScale = 0.0f;
    float TargetShowKeyScale = 1.0f;
    /// Seconds. Keep it under 1, or the key of a last kill arrives after the victory has paid.
    float ShowKeyDuration = 0.5f;

    void Describe(Engine::Fields& fields) {
        fields("timeToGetKey", TimeToGetKey);
        fields("minTasksCompleted", MinTasksCompleted);
        fields("keyPoolConfig", KeyPoolConfig);
        fields("initialShowKeyScale", InitialShowKeyScale);
        fields("targetShowKeyScale", TargetShowKeyScale);
        fields("showKeyDuration", ShowKeyDuration);
    }
};

}  // namespace Game
