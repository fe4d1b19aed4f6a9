/*
 * Opens an SDL window with an OpenGL ES 3 context, draws frames into it and turns SDL's events
 * into calls on `Input` and `Screen`. `ReadEvents` first brings text input and the screen size up
 * to date, then hands each queued event to `HandleEvent`, which passes window and finger events on
 * to their own handlers. Positions reach `Input` in picture pixels from the bottom left. Closing,
 * focus and exposure only set flags, which are read through the public getters.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/canvas/screen.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/memory.h"
#include "engine/render/frame_collector.h"
#include "engine/render/gl/frame_drawer.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// Fingers count up from the number after this one, so no finger takes the mouse's id.
constexpr int MouseId = 0;

/// By place on the keyboard, so that W, A, S and D lie together on every layout.
Key KeyAt(SDL_Scancode code) {
    // Both enumerations must run without gaps here: D is three past A in SDL's, so it becomes the
    // third key after `Key::A`.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return Key(int(Key::A) + code - SDL_SCANCODE_A);
    }
    // SDL places 0 after 9, so it cannot join this range and has its own case below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return Key(int(Key::Digit1) + code - SDL_SCANCODE_1);
    }
    switch (code) {
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_LEFT:
            return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return Key::RightArrow;
        case SDL_SCANCODE_UP:
            return Key::UpArrow;
        case SDL_SCANCODE_DOWN:
            return Key::DownArrow;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
            return Key::Shift;
        default:
            return Key::None;
    }
}

/// Keeps SDL's video running, on a display that a person can see unless another was asked for.
class Video {
public:
    // The hints must be set before SDL starts its video. The first two keep one touch from
    // arriving twice, as a finger and as a mouse.
    Video() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        // EGL reports a missing driver; GLX would end the process with a protocol error.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
        // Left to itself, SDL would fall back on a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                                SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error("There is no display to open the game's window on.");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

// Members are destroyed from the last to the first, so their order matters: the drawer goes while
// its context still exists, then the context, the window and finally SDL's video.
struct Window::Native {
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<Gl::FrameDrawer> drawer;
    Frame frame;
    /// Pointer ids of the fingers that are down, by device and finger.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
    int lastFingerId = MouseId;
};

Window::Window(const std::string& title, int width, int height)
    : _native(std::make_unique<Native>()) {
    Memory::ShareHeapBetweenThreads();  // Before the driver starts its threads.
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    _native->window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window the context stays null, so the one check below covers both failures.
    if (_native->window) {
        _native->context.reset(SDL_GL_CreateContext(_native->window.get()));
    }
    if (!_native->context) {
        throw std::runtime_error(
            std::string("The game needs OpenGL ES 3, which is not available (") + SDL_GetError() +
            ").");
    }
    // A window asked for at 400 by 300 gets a minimum of 400 by 270, never more than its first
    // size.
    SDL_SetWindowMinimumSize(_native->window.get(), std::min(width, 480), std::min(height, 270));
    SDL_GL_SetSwapInterval(1);
    // Built last, since its GL calls need the context that `SDL_GL_CreateContext` has just made
    // current.
    _native->drawer.emplace(Quality::Automatic);
}

// Defaulted here because `Native` is an incomplete type in the header, where its `unique_ptr`
// could not delete it.
Window::~Window() = default;

// Takes four bytes a texel in rows without padding. SDL copies the picture into its own icon, so
// neither the surface nor the texture has to outlive the call.
void Window::SetIcon(const Texture& picture) {
    // The surface only borrows the texels, and SDL only reads them.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.Texels().data()),
                                           picture.Width(), picture.Height(), 32,
                                           picture.Width() * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(_native->window.get(), surface.get());
}

void Window::ReadEvents() {
    if (Input::Get().WantsText() != bool(SDL_IsTextInputActive())) {
        (Input::Get().WantsText() ? SDL_StartTextInput : SDL_StopTextInput)();
    }
    if (!std::exchange(_isDisplayDescribed, true)) {
        DescribeDisplay();
    }
    // The size comes before the events, since pointer positions are scaled by `Screen`'s size.
    FollowSize();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        HandleEvent(event);
    }
}

void Window::Draw() {
    CollectFrame(_native->frame);
    _native->drawer->Draw(_native->frame, 0);
    SDL_GL_SwapWindow(_native->window.get());
    _needsDrawing = false;
}

void Window::HandleEvent(const SDL_Event& event) {
    Input& input = Input::Get();
    switch (event.type) {
        case SDL_QUIT:
            _isClosed = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window.event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const Vec2 position = MouseToPixels(event.button.x, event.button.y);
                event.button.state == SDL_PRESSED ? input.PointerDown(MouseId, position)
                                                  : input.PointerUp(MouseId, position);
            }
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is held; hovering does not reach `Input`.
            if (event.motion.state & SDL_BUTTON_LMASK) {
                input.PointerMove(MouseId, MouseToPixels(event.motion.x, event.motion.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const Key key = KeyAt(event.key.keysym.scancode); key != Key::None) {
                event.key.state == SDL_PRESSED ? input.KeyDown(key) : input.KeyUp(key);
            }
            break;
        case SDL_TEXTINPUT:
            input.TypeText(event.text.text);
            break;
        default:
            break;
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _hasFocus = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _hasFocus = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _isMinimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _isMinimised = false;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            _needsDrawing = true;
            break;
        // Followed at once, so that pointer events later in the queue are scaled by the new size.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            FollowSize();
            break;
        default:
            break;
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
        device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return;  // A touchpad, which moves the mouse instead.
    }
    // SDL gives 0 to 1 from the top: 0.25 on a picture 1080 high becomes 0.75 * 1080 = 810 from
    // the bottom.
    const Vec2 position = Vec2{touch.x, 1.0f - touch.y} * Screen::Get().Size();
    const std::pair finger{touch.touchId, touch.fingerId};
    const auto held = _native->fingers.find(finger);
    if (held == _native->fingers.end()) {
        // A motion or lift of a finger that is not in the map is dropped.
        if (event.type == SDL_FINGERDOWN) {
            // `fingers[finger]` adds the entry and the count gives it a new id: 1 for the first
            // touch, 2 for the next, even by the same finger.
            Input::Get().PointerDown(_native->fingers[finger] = ++_native->lastFingerId, position);
        }
    } else if (event.type == SDL_FINGERDOWN) {
        Input::Get().PointerDown(held->second, position);  // Its lift was lost with the focus.
    } else if (event.type == SDL_FINGERMOTION) {
        Input::Get().PointerMove(held->second, position);
    } else {
        // The lift goes first, since erasing the entry ends the life of `held`.
        Input::Get().PointerUp(held->second, position);
        _native->fingers.erase(held);
    }
}

Vec2 Window::MouseToPixels(int x, int y) const {
    // On a dense display the mouse counts in larger units than the picture does.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_native->window.get(), &width, &height);
    // In a window 800 wide with a picture of 1600 pixels, x = 200 gives 0.25 and so pixel 400.
    return Vec2{float(x) / float(width), 1.0f - float(y) / float(height)} * Screen::Get().Size();
}

void Window::DescribeDisplay() {
    Device& device = Device::Get();
    device.graphicsName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const int display = SDL_GetWindowDisplayIndex(_native->window.get());
    // SDL reports a rate of 0 when it does not know it; `Device` then keeps the value it had.
    if (SDL_DisplayMode mode;
        SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        device.refreshRate = mode.refresh_rate;
    }
    SDL_GetDisplayDPI(display, &device.dotsPerInch, nullptr, nullptr);
    device.hasKeyboard = !SDL_HasScreenKeyboardSupport();
}

void Window::FollowSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_native->window.get(), &width, &height);
    Screen& screen = Screen::Get();
    // A size of 0 is skipped, so that this never hands `Screen` a height of 0, by which
    // `Camera::GetView` would divide.
    if (width > 0 && height > 0 && (width != screen.Width() || height != screen.Height())) {
        Guarded([&] { screen.Resize(width, height); });
        _needsDrawing = true;
    }
}

}  // namespace Engine
