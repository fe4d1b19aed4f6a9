#pragma once

#include "engine/canvas/sprite.h"

namespace Game {

/// The picture of a skin that is being earned.
struct UnlockItemPresentation {
    Engine::Asset<Engine::Sprite> fill;        ///< In colour.
    Engine::Asset<Engine::Sprite> background;  ///< Its silhouette.
    float currentFillAmount = 0.0f;
};

}  // namespace Game
