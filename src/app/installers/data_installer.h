/*
 * Declares the installer that takes configs for features such as the shop, levels, ads and daily
 * rewards from content and hands them on to the container.
 */
#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/installer.h"
#include "flow/wallet/game_rewards_data.h"
#include "gameplay/settings/player_hunter_settings.h"

namespace Game {

// Forward declarations are enough for these, as the class holds them only through Engine::Asset.
// The two settings held by value need the full headers above.
class AdvertisingSettings;
class AudioSettings;
class CurrencySenderAnimationConfig;
class DailyRewardsData;
class LevelsSettings;
class ProjectSettings;
class ShopConfig;

/// Binds the configs that several features read.
class DataInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override;
    void InstallBindings(Engine::Container& container) override;

private:
    GameRewardsData _gameRewardsData;
    PlayerHunterSettings _playerHunterSettings;
    Engine::Asset<ShopConfig> _shopConfig;
    Engine::Asset<LevelsSettings> _levelsSettings;
    Engine::Asset<AdvertisingSettings> _advertisingSettings;
    Engine::Asset<ProjectSettings> _projectSettings;
    Engine::Asset<AudioSettings> _audioSettings;
    Engine::Asset<DailyRewardsData> _dailyRewardsData;
    // These four share a type, so swapping two of them still compiles. Only the content key and
    // the id given at binding keep them apart.
    Engine::Asset<CurrencySenderAnimationConfig> _animationConfig;
    Engine::Asset<CurrencySenderAnimationConfig> _noThanksAnimationConfig;
    Engine::Asset<CurrencySenderAnimationConfig> _dailyRewardsAnimationConfig;
    Engine::Asset<CurrencySenderAnimationConfig> _dailyKeyRewardsAnimationConfig;
};

}  // namespace Game
