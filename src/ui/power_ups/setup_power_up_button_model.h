/*
 * Bundles what a booster's button shows with the action behind it, so that both travel as one
 * value. The constructor takes its arguments by value and moves them into place.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/asset.h"

namespace Engine {
struct Sprite;
}

namespace Game {

/// What a booster's button shows and does.
class SetupPowerUpButtonModel {
public:
    SetupPowerUpButtonModel(Engine::Asset<Engine::Sprite> icon, std::string name,
                            std::string description, int count, std::function<void()> clickCallback)
        : Icon(std::move(icon)),
          Name(std::move(name)),
          Description(std::move(description)),
          Count(count),
          _clickCallback(std::move(clickCallback)) {}

    void InvokeClickCallback() const {
        // Calling an empty std::function throws std::bad_function_call, so a model without an
        // action ignores the click.
        if (_clickCallback) {
            _clickCallback();
        }
    }

    Engine::Asset<Engine::Sprite> Icon;
    std::string Name;
    std::string Description;
    int Count;  ///< How many the player has.

private:
    std::function<void()> _clickCallback;
};

}  // namespace Game
