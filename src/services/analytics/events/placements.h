#pragma once

/// Where in the game an ad is asked for, as the reports call it.
namespace Game::Placements {

// How a skin was unlocked
inline constexpr const char* SPECIFIC_ADS = "specific_ads";
inline constexpr const char* SPECIFIC_CURRENCY = "specific_currency";
inline constexpr const char* PROGRESSION_ADS = "progression_ads";

// Rewarded ads
inline constexpr const char* UNLOCK_VICTORY_SKIN = "unlock_victory_skin";
inline constexpr const char* UNLOCK_SHOP_SKIN = "unlock_shop_skin";
inline constexpr const char* GET_KEY = "get_key";
inline constexpr const char* GET_BOOSTER = "get_booster";
inline constexpr const char* MULTIPLY_SOFT_CURRENSY = "multiply_soft_currency";
inline constexpr const char* GET_ADDITIONAL_TIME = "get_additional_time";
inline constexpr const char* START_SEEK_GAMEPLAY = "start_seek_gameplay";

// Interstitials on the way back to the lobby
inline constexpr const char* VICTORY_LEVEL_FINISHED = "victory_level_finished";
inline constexpr const char* GAME_OVER_LEVEL_FINISHED = "game_over_level_finished";
inline constexpr const char* TIME_IS_UP_LEVEL_FINISHED = "time_is_up_level_finished";

// The booster choice
inline constexpr const char* POWER_UP_SPEED = "speed";
inline constexpr const char* POWER_UP_ASTRAL_STEP = "astral_step";
inline constexpr const char* POWER_UP_X_RAY = "x_ray";
inline constexpr const char* POWER_UP_INVISIBILITY = "invisibility";
inline constexpr const char* POWER_UP_FREEZING = "freezing";
inline constexpr const char* POWER_UP_RANGE_ATTACK = "range_attack";

}  // namespace Game::Placements
