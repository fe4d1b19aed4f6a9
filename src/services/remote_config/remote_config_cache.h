/*
 * Two maps keyed by record class: one holds at most one record per class, the other an optional
 * alias. Keys are exact types, so a derived class's entry is not found through its base.
 */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/type.h"
#include "services/remote_config/remote_config.h"

namespace Pelta::RemoteConfig {

/// Keeps one record of each class.
class RemoteConfigCache {
public:
    void CacheConfig(RecordPointer config) {
        if (!config) {
            throw std::invalid_argument("There is no config to cache");
        }
        // The key comes from the object, so it is the record's own class although the pointer is
        // to the base. Caching that class again replaces the record.
        const Engine::Type type = Engine::Type::Of(*config);
        _configs[type] = std::move(config);
    }

    template <Record T>
    std::shared_ptr<const T> TryGetConfig() const {
        const auto found = _configs.find(Engine::Type::Of<T>());
        // The cast needs no check, because the key that matched T is the class of the stored
        // record.
        return found == _configs.end() ? nullptr : std::static_pointer_cast<const T>(found->second);
    }

private:
    std::map<Engine::Type, RecordPointer> _configs;
};

/// The names of the remote values: an alias, or else the name of the record's class.
class RemoteConfigNames {
public:
    template <Record T>
    void SetConfigAlias(std::string alias) {
        _configNames[Engine::Type::Of<T>()] = std::move(alias);
    }

    template <Record T>
    std::string GetConfigName() const {
        const auto found = _configNames.find(Engine::Type::Of<T>());
        return found == _configNames.end() ? Engine::Type::Of<T>().Name() : found->second;
    }

private:
    std::map<Engine::Type, std::string> _configNames;
};

}  // namespace Pelta::RemoteConfig
