/*
 * Runs the engine's window loop on SDL's offscreen driver and checks input, pausing, frame pacing
 * and the error for a missing display. A test hands Run a set-up callback, which subscribes
 * handlers and pushes SDL events for the loop to read. A frame countdown then pushes the quit
 * event that ends the loop. What the handlers gather in the test's local variables is checked
 * after Run returns.
 */
#include "engine/platform/host.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/canvas/screen.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using Testing::IsNear;

/// Mesa's driver keeps some allocations to the end of the process, and once SDL has unloaded it
/// the leak checker can no longer tell that they are the driver's; so the driver stays loaded.
void PinGraphicsDrivers() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (std::string_view(library->dlpi_name).ends_with("_dri.so")) {
                // RTLD_NOLOAD loads nothing new: it finds the library already in memory, and
                // RTLD_NODELETE marks it to stay there when SDL closes its own handle.
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            // Zero lets the walk go on to the next library; any other value would end it here.
            return 0;
        },
        nullptr);
}

/// Runs the real host on SDL's invisible driver, with no sound device.
class HostTest : public testing::Test, public Owner {
protected:
    HostTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The final 0 keeps a value that the environment already has, whereas the video driver
        // above is overwritten.
        setenv("ALSOFT_DRIVERS", "null", 0);
    }
    ~HostTest() override { unsetenv("SDL_VIDEODRIVER"); }

    /// `setUp` runs at the launch; the window closes after that many frames.
    void Run(int frames, const std::function<void()>& setUp) {
        RunInWindow({.width = 400, .height = 200, .isOffline = true}, [&](Runtime&) {
            PinGraphicsDrivers();
            Input::Get().OnFrameRead.Subscribe(this, [&] {
                // The countdown changes Run's own parameter, which lives until the loop has ended.
                // With 2, the first frame leaves 1 and the second reaches 0 and pushes the quit. A
                // start of 0 would go to -1 and miss the test, so `frames` must be at least 1.
                if (--frames == 0) {
                    Push({.type = SDL_QUIT});
                }
            });
            setUp();
        });
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void PushFocus(Uint8 kind) {
        // SDL_Event is a union whose members all begin with the type, so the type set inside
        // `window` is also the one that SDL reads.
        Push({.window = {.type = SDL_WINDOWEVENT, .event = kind}});
    }
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        Push({.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = x, .y = y}});
    }
};

TEST_F(HostTest, PassesOnMouseFingersAndKeysInPixelsFromTheBottomLeft) {
    std::vector<Touch> touches;
    std::vector<Key> keys;
    Run(2, [&] {
        EXPECT_EQ(Screen::Get().Size(), (Vec2{400, 200}));
        Input::Get().OnTouch.Subscribe(this, [&](const Touch& touch) { touches.push_back(touch); });
        Input::Get().OnKeyDown.Subscribe(this, [&](Key key) { keys.push_back(key); });
        // Both presses are at one point. If the right button counted as a touch, touches[1] would
        // be a second touch there and not the first finger.
        for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
            Push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                             .button = button,
                             .state = SDL_PRESSED,
                             .x = 10,
                             .y = 20}});
        }
        PushFinger(SDL_FINGERDOWN, 0, 0.25f, 0.75f);
        PushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
        PushFinger(SDL_FINGERUP, 0, 0.25f, 0.75f);
        for (const SDL_Scancode code : {SDL_SCANCODE_W, SDL_SCANCODE_F5, SDL_SCANCODE_3}) {
            Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {code}}});
        }
    });
    ASSERT_GE(touches.size(), 4u);
    // SDL counts y from the top: 20 down in a window 200 high is 180 up.
    EXPECT_THAT(touches[0].position, IsNear(Vec2{10, 180}, 0.01f));
    // Finger positions are fractions of the window: 0.25 of 400 is 100, and 0.75 down leaves a
    // quarter of 200, which is 50.
    EXPECT_THAT(touches[1].position, IsNear(Vec2{100, 50}, 0.01f));
    EXPECT_EQ((std::set{touches[0].id, touches[1].id, touches[2].id}).size(), 3u);
    EXPECT_EQ(touches[3].action, Touch::Action::Up);
    EXPECT_EQ(touches[3].id, touches[1].id);
    // F5 was pushed between these two and is expected to give no key.
    EXPECT_THAT(keys, testing::ElementsAre(Key::W, Key::Digit3));
}

TEST_F(HostTest, PausesWithoutTheFocusAndDoesNotJumpAheadAfterwards) {
    std::vector<bool> pauses;
    std::vector<float> steps;
    Run(2, [&] {
        Input::Get().OnFrameRead.Subscribe(this, [&] { steps.push_back(Time::Delta()); });
        Application::Get().OnPause.Subscribe(this, [&](bool isPaused) {
            pauses.push_back(isPaused);
            // Nothing else in the test gives the focus back, so the resume hangs on this event.
            PushFocus(SDL_WINDOWEVENT_FOCUS_GAINED);
        });
        PushFocus(SDL_WINDOWEVENT_FOCUS_LOST);
    });
    // The last pause comes with the closing of the window.
    EXPECT_THAT(pauses, testing::ElementsAre(true, false, true));
    EXPECT_EQ(steps.at(0), 0.0f);
}

TEST_F(HostTest, HoldsTheTargetFrameRateWithoutSpinning) {
    std::chrono::steady_clock::time_point start;
    std::clock_t processorStart = 0;
    Run(10, [&] {
        Time::SetTargetFrameRate(20);
        // Both clocks start at the launch, so the time to open the window does not count.
        start = std::chrono::steady_clock::now();
        processorStart = std::clock();
    });
    const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - start;
    // Ten frames at 20 a second take 10 / 20 = 0.5 seconds.
    EXPECT_GE(passed.count(), 0.5);
    // A loop that spun while it waited would use about as much processor time as real time.
    EXPECT_LT(double(std::clock() - processorStart) / CLOCKS_PER_SEC, 0.6 * passed.count());
}

TEST_F(HostTest, SaysSoWhenThereIsNoDisplay) {
    setenv("SDL_VIDEODRIVER", "none", 1);
    EXPECT_THAT(Testing::ErrorOf([this] { Run(1, [] {}); }), testing::HasSubstr("no display"));
}

}  // namespace
}  // namespace Engine
