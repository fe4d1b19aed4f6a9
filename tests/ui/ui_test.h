/*
 * Builds the game's UI for tests: a container with the bindings the screens need, and the main
 * canvas instantiated on top of it. The constructor registers types, binds services, starts the
 * container and only then creates the canvas, whose objects the lookup helpers search by path.
 * Ads, consumables and vibrations are plain members bound by reference, so a test can drive or
 * read the same objects that the services use. Tests that open screens call InstallScreens with
 * their factories first.
 */
#pragma once

#include <vector>

#include "app/game_types.h"
#include "app/installers/pool_installer.h"
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/installer.h"
#include "flow/audio/audio_controller.h"
#include "flow/haptics/vibrations_service.h"
#include "foundation/scene_pool/pool_manager.h"
#include "services/ads/ads_events.h"
#include "ui/framework/dialogs_service.h"
#include "ui/framework/screen_factory.h"
#include "ui/framework/screen_pool_config.h"
#include "ui/framework/screens_service.h"
#include "ui/framework/windows_service.h"
#include "ui/widgets/consumable_counter_service.h"
#include "ui/widgets/sound_click_service.h"

namespace Game {

// Stands in for the device: it keeps the presets in the order they were asked for. Requests are
// recorded even while isActive is false, so a test has to check that flag separately.
struct RecordedVibrations final : IVibrationsService {
    void Vibrate(Engine::HapticPreset type) override { played.push_back(type); }
    void SetVibrationActive(bool value) override { isActive = value; }

    std::vector<Engine::HapticPreset> played;
    bool isActive = true;
};

/// The game's canvas and timers, with the services that every screen needs.
class UiTest : public Testing::CanvasTest {
public:
    UiTest() {
        // Types are registered before the first template is instantiated, because templates name
        // their components as text.
        RegisterGameTypes(Engine::TypeTable::Get());
        Engine::Container& c = Services();
        Engine::Template("templates/main/audio.json")
            .Instantiate()
            .RequireComponent<Engine::Installer>()
            .InstallBindings(c);
        PoolInstaller::InstallBindings(c);
        c.BindReference(Spawn(R"({"components": {"PoolManager": {"freeContainer": "."}}})")
                            .RequireComponent<PoolManager>());
        c.BindReference(vibrations).As<IVibrationsService>();
        c.BindReference(ads).As<IAdsEvents>();
        c.BindReference(consumables);
        c.Bind<SoundClickService>().As<ISoundClickService>();
        c.Bind<ConsumableCounterService>().As<IConsumableCounterService>().Eager();
        c.Start();
        root = Engine::Template("templates/main/ui.json").Instantiate();
        // Named searches from root, so this binding can only be made once the canvas exists.
        c.BindReference(Named<ScreenContextView>("Canvas")).As<IScreenContextView>();
    }
    ~UiTest() override { Quit(); }  // While the services that it lends are still there.

    /// Starts a router for these screens, with the pools of that collection.
    template <class... Factories>
    IScreensService& InstallScreens(const std::string& pools) {
        // The fold below binds each factory of the pack to the same interface, in the order given;
        // an empty pack binds none.
        Engine::Container& c = Services();
        (c.Bind<Factories>().template As<IScreenPresenterFactory>(), ...);
        c.Bind<ScreenViewPoolConfigRepository>(
             Engine::LoadAsset<ScreenViewPoolConfigCollection>(pools))
            .template As<IScreenViewPoolConfigRepository>();
        c.Bind<CompositeScreenFactory>();
        c.Bind<DialogsService>().template As<IDialogsService>();
        c.Bind<WindowsService>().template As<IWindowsService>();
        c.Bind<ScreensService>().template As<IScreensService>();
        IScreensService& screens = c.Resolve<IScreensService>();
        // The router is initialized before it is returned, so the caller can use it at once.
        screens.Initialize(c.Resolve<CompositeScreenFactory>());
        return screens;
    }

    /// Looks under the main canvas, where the open screens hang.
    Engine::SceneObject& Find(std::string_view path) const {
        return *Engine::Handle<Engine::SceneObject>(root->Find(path));
    }
    template <class T>
    T& Named(std::string_view path) const {
        return Find(path).RequireComponent<T>();
    }
    bool IsShown(std::string_view path) const {
        // The path is looked up first, so an object that is absent counts as not shown. An active
        // object under an inactive parent does too.
        return root->Find(path) && Find(path).IsActiveInHierarchy();
    }
    const std::string& TextOf(std::string_view path) const {
        return Named<Engine::Text>(path).GetText();
    }
    void TapOn(std::string_view path) { Tap(PlaceOf(Find(path)).Center()); }
    Engine::SceneObject& Add(std::string_view json) {
        // Parenting under "Screens" keeps the new object inside root, where the path helpers can
        // find it.
        return Spawn(json, &Find("Screens").GetTransform());
    }

    RecordedVibrations vibrations;
    AdsEvents ads;
    ConsumablesEventsChannel consumables;
    Engine::Handle<Engine::SceneObject> root;
};

}  // namespace Game
