/*
 * Joins a view's click signal to the vibrations service: once `Initialize` has subscribed, a click
 * vibrates with the preset that the view sent.
 */
#include "ui/widgets/haptic_click_service.h"

namespace Game {

void HapticClickPresenter::Initialize() {
    View().OnClicked.Subscribe(this, &HapticClickPresenter::ClickedHandler);
}

void HapticClickPresenter::ClickedHandler(Engine::HapticPreset type) {
    _vibrationsService.Vibrate(type);
}

std::shared_ptr<HapticClickPresenter> HapticClickService::CreatePresenter(HapticClickView& view) {
    return std::make_shared<HapticClickPresenter>(view, _vibrationsService);
}

}  // namespace Game
