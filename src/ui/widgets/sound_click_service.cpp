/*
 * Joins a view's click signal to the audio controller: after `Initialize`, a signal from the view
 * plays the one click sound.
 */
#include "ui/widgets/sound_click_service.h"

namespace Game {

void SoundClickPresenter::Initialize() {
    View().OnClicked.Subscribe(this, &SoundClickPresenter::ClickedCallback);
}

void SoundClickPresenter::ClickedCallback() {
    _audioController.PlayClickSound();
}

std::shared_ptr<SoundClickPresenter> SoundClickService::CreatePresenter(SoundClickView& view) {
    return std::make_shared<SoundClickPresenter>(view, _audioController);
}

}  // namespace Game
