#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/system.h"

namespace Engine {

/// The picture's size in pixels, which the host keeps up to date.
class Screen {
public:
    /// Screens are laid out in these units, scaled so that at least this much always fits.
    static constexpr Vec2 ReferenceSize{1280.0f, 720.0f};

    static Screen& Get() { return Use<Screen>(); }

    int Width() const { return int(_size.x); }
    int Height() const { return int(_size.y); }
    Vec2 Size() const { return _size; }
    /// What no notch or rounded corner covers, from the bottom left.
    Rect SafeArea() const { return _safeArea; }
    /// Pixels for each canvas unit.
    float CanvasScale() const;

    /// Makes the whole screen safe.
    void Resize(int width, int height);
    void SetSafeArea(Rect safeArea);

    Signal<> OnChanged;

private:
    Vec2 _size = ReferenceSize;
    Rect _safeArea{{}, ReferenceSize};
};

}  // namespace Engine
