/*
 * Reads shared configs from content and binds each as a ready-made instance. Two are plain values
 * held in the installer and are bound as shared copies; the rest are assets and are bound as they
 * are. Four of the assets have the same type, so they are told apart by id.
 */
#include "app/installers/data_installer.h"

#include "flow/audio/audio_settings.h"
#include "flow/currency/currency_sender_animation_config.h"
#include "flow/daily_rewards/daily_rewards_data.h"
#include "flow/levels/levels_settings.h"
#include "flow/shop/shop_config.h"
#include "gameplay/settings/project_settings.h"
#include "services/ads/advertising_settings.h"

namespace Game {

void DataInstaller::Describe(Engine::Fields& fields) {
    fields.Required("gameRewardsData", _gameRewardsData);
    // The only field here that isn't marked Required.
    fields("playerHunterSettings", _playerHunterSettings);
    fields.Required("shopConfig", _shopConfig);
    fields.Required("levelsSettings", _levelsSettings);
    fields.Required("advertisingSettings", _advertisingSettings);
    fields.Required("projectSettings", _projectSettings);
    fields.Required("audioSettings", _audioSettings);
    fields.Required("dailyRewardsData", _dailyRewardsData);
    fields.Required("animationConfig", _animationConfig);
    fields.Required("noThanksAnimationConfig", _noThanksAnimationConfig);
    fields.Required("dailyRewardsAnimationConfig", _dailyRewardsAnimationConfig);
    fields.Required("dailyKeyRewardsAnimationConfig", _dailyKeyRewardsAnimationConfig);
}

void DataInstaller::InstallBindings(Engine::Container& container) {
    // The copy is taken at this point, so Describe must have filled the member first, and a later
    // change to the member doesn't reach the container. The same goes for the next line.
    container.BindInstance(std::make_shared<GameRewardsData>(_gameRewardsData));
    container.BindInstance(std::make_shared<PlayerHunterSettings>(_playerHunterSettings));
    container.BindInstance(_shopConfig);
    container.BindInstance(_levelsSettings);
    container.BindInstance(_advertisingSettings);
    container.BindInstance(_projectSettings);
    container.BindInstance(_audioSettings);
    container.BindInstance(_dailyRewardsData);

    // The id isn't always the field's name: _animationConfig is bound as "coinsAnimationConfig",
    // and this one gains "Coins" in the middle. Whoever asks for a config has to use the id.
    container.BindInstance(_noThanksAnimationConfig).WithId("noThanksCoinsAnimationConfig");
    container.BindInstance(_animationConfig).WithId("coinsAnimationConfig");
    container.BindInstance(_dailyRewardsAnimationConfig).WithId("dailyRewardsAnimationConfig");
    container.BindInstance(_dailyKeyRewardsAnimationConfig)
        .WithId("dailyKeyRewardsAnimationConfig");
}

}  // namespace Game
