/*
 * Gives the service tests a common game and the tools to steer and observe it: config overrides,
 * lookup and tapping of controls, and analytics kept in memory or read from files. The order
 * matters: SetUpGame runs in the constructor and again after each Restart, Configure follows, and
 * only then are services made, since a config that is already loaded would not see the change.
 * Taps go through the engine's input, so they run frames and move the game on.
 */
#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/scene/type_table.h"
#include "flow/progression/level_progression_data.h"
#include "foundation/logging/log_service.h"
#include "providers/local_providers.h"
#include "providers/provider_types.h"
#include "services/analytics/analytics_service.h"
#include "services/service_types.h"
#include "support/online_test.h"
#include "ui/feedback/screen_music.h"

namespace Testing {

using Texts = std::vector<std::string>;

/// Keeps the events that it is given.
class RecordingAnalytics final : public Game::IAnalyticsService {
public:
    bool SendingIsActive() const override { return true; }
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    void SetSendingActive(bool) override {}
    void SendEvent(std::shared_ptr<Pelta::Analytics::IAnalyticEvent> analyticEvent) override {
        events.push_back(std::move(analyticEvent));
    }

    /// Those since the last call: each one's name, and its result if it has one.
    Texts Take() {
        Texts taken;
        // The exchange leaves an empty list behind, so each call covers only newer events. An
        // entry reads like "gadsme_ads_load loaded", or is the bare name when there is no result.
        for (const auto& event : std::exchange(events, {})) {
            const Engine::Json* result = event->Parameters().Find("result");
            taken.push_back(event->Name() + (result ? " " + result->AsString() : ""));
        }
        return taken;
    }

    std::vector<std::shared_ptr<Pelta::Analytics::IAnalyticEvent>> events;
};

// Hands out a reference to its own public member, so a test can set or clear the level at any
// time, and it must outlive whoever keeps that reference. Empty until set.
struct LastLevel final : Game::ILevelProgressionHolder {
    const std::optional<Game::StartLevelProgressionData>& GetStartLevelProgressionData()
        const override {
        return started;
    }

    std::optional<Game::StartLevelProgressionData> started;
};

/// A game with the local providers and the log service, and nothing else.
class ServicesTest : public OnlineTest {
public:
    ServicesTest() { SetUpGame(); }

    // Public and separate from the constructor because a restarted game has lost its bindings and
    // needs them again.
    void SetUpGame() {
        Game::RegisterProviderTypes(Engine::TypeTable::Get());
        Game::RegisterServiceTypes(Engine::TypeTable::Get());
        Engine::TypeTable::Get().Add<Game::ScreenMusic>();  // The consent window has one.
        Game::BindLocalProviders(Services());
        Services().Bind<Game::EngineLogService>().As<Game::ILogService>();
    }

    /// Changes members of a shipped config before it is first loaded.
    static void Configure(const std::string& path, std::string_view changes) {
        Engine::Json config = Engine::Json::Parse(Engine::Content::Get().Read(path));
        const Engine::Json changed = Engine::Json::Parse(changes);
        // Merges top-level members only. A nested object is replaced as a whole: {"formats": {}}
        // removes all formats and leaves the other members alone.
        for (const auto& [name, value] : changed.AsObject()) {
            config[name] = value;
        }
        Engine::Content::Get().Add(path, config.Dump());
    }

    /// Null unless it is there and active.
    static Engine::SceneObject* Shown(std::string_view root, std::string_view path = {}) {
        for (Engine::SceneObject* object : Engine::RootObjects()) {
            // The first root of this name decides. If it is inactive, or the path is not found in
            // it, the answer is null, even if a later root has the same name.
            if (object->Name() == root) {
                Engine::SceneObject* found = path.empty() ? object : object->Find(path);
                return found && found->IsActiveInHierarchy() ? found : nullptr;
            }
        }
        return nullptr;
    }

    void Tap(Engine::Vec2 pixel) {
        Engine::Input::Get().PointerDown(0, pixel);
        // Press and release fall into different frames, so that both are seen; the frames
        // afterwards let the click take effect.
        RunFrames();
        Engine::Input::Get().PointerUp(0, pixel);
        RunFrames(3);
    }

    void Tap(std::string_view root, std::string_view path) {
        Engine::SceneObject* control = Shown(root, path);
        // Ends only this method. The test is marked as failed but its next line still runs, so a
        // caller must not rely on the tap having happened.
        ASSERT_NE(control, nullptr) << root << "/" << path;
        Tap(Engine::RectTransform::Of(*control).ScreenRect().Center());
    }

    /// The lines of one analytics service's file.
    Texts Reported(const std::string& service) const {
        const std::string path = DataFolder() + "/analytics/" + service + ".jsonl";
        // A file that does not exist counts as no lines, and the empty piece after the last line
        // break is removed below.
        Texts lines = Engine::Split(Engine::Files::Read(path).value_or(""), '\n');
        std::erase(lines, "");
        return lines;
    }
};

}  // namespace Testing
