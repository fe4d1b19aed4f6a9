#pragma once

#include "engine/scene/installer.h"
#include "gameplay/settings/game_settings.h"

namespace Game {

class GameSettingsInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("settings", _settings); }

    void InstallBindings(Engine::Container& container) override {
        container.BindInstance(std::make_shared<KeysGiveAwaySettings>(_settings->keysGiveAway));
    }

private:
    Engine::Asset<GameSettings> _settings;
};

/// The place for settings of the match alone. So far every one of them belongs to a feature.
class GameplaySettingsInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container&) override {}
};

}  // namespace Game
