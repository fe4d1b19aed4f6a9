/*
 * Fills a record from its JSON text: null members are stripped, then FromJson sees what is left.
 * The text is kept only after both steps succeed.
 */
#include "services/remote_config/remote_config.h"

namespace Pelta::RemoteConfig {
namespace {

void RemoveNulls(Engine::Json& json) {
    if (!json.IsObject()) {
        return;
    }
    // {"a": null, "b": {"c": null}} becomes {"b": {}}; nulls inside arrays stay.
    std::erase_if(json.AsObject(), [](const auto& member) { return member.value.IsNull(); });
    for (auto& member : json.AsObject()) {
        RemoveNulls(member.value);
    }
}

}  // namespace

void BaseRemoteConfig::Read(std::string rawData) {
    Engine::Json json = Engine::Json::Parse(rawData);
    RemoveNulls(json);
    if (!json.IsNull()) {
        Engine::FromJson(json, *this, {.isStrict = false});
    }
    _rawData = std::move(rawData);
}

}  // namespace Pelta::RemoteConfig
