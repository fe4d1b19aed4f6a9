#include "engine/canvas/layout/safe_area_fitter.h"

#include "engine/canvas/screen.h"

namespace Engine {

void SafeAreaFitter::Awake() {
    Screen::Get().OnChanged.Subscribe(this, &SafeAreaFitter::Fit);
    Fit();
}

void SafeAreaFitter::Fit() {
    const Screen& screen = Screen::Get();
    const Vec2 perPixel{1.0f / screen.Size().x, 1.0f / screen.Size().y};
    GetRectTransform().SetAnchors(screen.SafeArea().min * perPixel,
                                  screen.SafeArea().max * perPixel);
}

}  // namespace Engine
