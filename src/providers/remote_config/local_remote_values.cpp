/*
 * Serves named values from a file in the data folder, backed by the shipped document. Fetch fills
 * a waiting copy, Activate makes that copy current, and GetText reads only the current one before
 * the shipped one.
 */
#include "providers/remote_config/local_remote_values.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/scene/content.h"

namespace Game {
namespace {

using Engine::Json;

/// Throws `DataError`.
Json ReadFromDataFolder() {
    const std::string& folder = Engine::Application::Get().dataFolder;
    const std::optional<std::string> text =
        folder.empty() ? std::nullopt : Engine::Files::Read(folder + "/remote_config.json");
    // No folder or no file gives an empty object, so the fetch succeeds and shipped values serve.
    return text ? Json::Object(Json::Parse(*text).AsObject()) : Json::Object();
}

}  // namespace

LocalRemoteValues::LocalRemoteValues() : _shipped(*Engine::Content::Get().Document(ShippedPath)) {
    Engine::Application::Get().OnPause.Subscribe(this, &LocalRemoteValues::PauseHandler);
}

Engine::Task LocalRemoteValues::Fetch(float) {
    co_await Engine::NextFrame();
    try {
        // If reading throws, the values of the last good fetch remain.
        _fetched = ReadFromDataFolder();
        _hasLastFetchSucceeded = true;
    } catch (const Engine::DataError& error) {
        Engine::Log::Warning(error.At("remote_config.json").what());
        _hasLastFetchSucceeded = false;
    }
}

Engine::Task LocalRemoteValues::Activate() {
    co_await Engine::NextFrame();
    _active = _fetched;
}

std::string LocalRemoteValues::GetText(const std::string& name) const {
    for (const Json* values : {&_active, &_shipped}) {
        if (const Json* value = values->Find(name)) {
            // A record is returned as JSON text, so callers parse both forms alike.
            return value->IsString() ? value->AsString() : value->Dump();
        }
    }
    return {};
}

Engine::Task LocalRemoteValues::PauseHandler(bool isPaused) {
    if (isPaused) {
        co_return;
    }
    co_await Fetch(0.0f);
    // Listeners hear of a failure or of values that differ from the active ones; an unchanged file
    // stays silent.
    if (!_hasLastFetchSucceeded || _fetched != _active) {
        OnConfigUpdated(!_hasLastFetchSucceeded);
    }
}

}  // namespace Game
