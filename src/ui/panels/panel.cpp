/*
 * Makes touches pass through the panel or stop at it, without changing whether it is shown.
 */
#include "ui/panels/panel.h"

#include "engine/canvas/canvas_group.h"

namespace Game {

void Panel::Lock() {
    GetObject().RequireComponent<Engine::CanvasGroup>().SetBlocksRaycasts(false);
}

void Panel::Unlock() {
    GetObject().RequireComponent<Engine::CanvasGroup>().SetBlocksRaycasts(true);
}

}  // namespace Game
