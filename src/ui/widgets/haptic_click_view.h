#pragma once

#include "engine/canvas/controls/plain_button.h"
#include "engine/platform/haptics.h"
#include "ui/framework/widget_view.h"

namespace Game {

/// The vibration of a `PlainButton`: unless content names another, the one on its own object.
class HapticClickView final : public WidgetView {
public:
    void Describe(Engine::Fields& fields) override;
    /// Listens before any screen can, also while it has never been shown: a screen's own handler
    /// may close the screen, and that ends the vibration.
    void Construct();

    Engine::Signal<Engine::HapticPreset> OnClicked;

private:
    Engine::HapticPreset _type = Engine::HapticPreset::LightImpact;
    Engine::Handle<Engine::PlainButton> _button;
};

}  // namespace Game
