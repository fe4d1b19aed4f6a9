/*
 * Reads a screen's canvas and clicking controls from content, and falls back to the object's own
 * canvas.
 */
#include "ui/framework/screen_view.h"

#include "ui/widgets/sound_click_view.h"

namespace Game {

void ScreenView::Describe(Engine::Fields& fields) {
    fields("canvas", _canvas);
    fields("soundClicks", _soundClicks);
}

Engine::Canvas& ScreenView::Canvas() const {
    return _canvas ? *_canvas : GetObject().RequireComponent<Engine::Canvas>();
}

}  // namespace Game
