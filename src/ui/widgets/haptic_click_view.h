#pragma once

#include "engine/canvas/controls/plain_button.h"
#include "engine/platform/haptics.h"
#include "ui/framework/widget_view.h"

namespace Game {

/// The vibration of a `PlainButton`: unless content names another, the one on its own object.
class HapticClickView final : public WidgetView {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

    Engine::Signal<Engine::HapticPreset> OnClicked;

private:
    Engine::HapticPreset _type = Engine::HapticPreset::LightImpact;
    Engine::Handle<Engine::PlainButton> _button;
};

}  // namespace Game
