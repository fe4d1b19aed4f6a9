/*
 * Declares the function that adds the widget services to a caller's container.
 */
#pragma once

namespace Engine {
class Container;
}

namespace Game::UIWidgetInstaller {

void Install(Engine::Container& container);

}  // namespace Game::UIWidgetInstaller
