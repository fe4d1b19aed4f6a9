#pragma once

#include "engine/scene/installer.h"
#include "services/remote_config/remote_config_initializer.h"

namespace Game {

/// Binds remote configuration, with the built-in default of each record.
class RemoteConfigInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override {
        fields("settings", _settings);
        fields.Required("defaultConfigs", _defaultConfigs);
    }
    void InstallBindings(Engine::Container& container) override;

private:
    Pelta::RemoteConfig::RemoteConfigSettings _settings;
    DefaultConfigs _defaultConfigs;
};

}  // namespace Game
