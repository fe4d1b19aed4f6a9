#pragma once

#include "engine/core/fields.h"

namespace Pelta::RemoteConfig {

/// Whether the adapters are asked one by one until one has the record, or all at once.
enum class ConfigLoadType { Sequential, Parallel };

struct RemoteConfigSettings {
    int adaptersInitInterval = 5000;  ///< Milliseconds between attempts to start an adapter.
    ConfigLoadType configLoadType = ConfigLoadType::Parallel;

    void Describe(Engine::Fields& fields) {
        fields("adaptersInitInterval", adaptersInitInterval);
        fields("configLoadType", configLoadType);
    }
};

}  // namespace Pelta::RemoteConfig
