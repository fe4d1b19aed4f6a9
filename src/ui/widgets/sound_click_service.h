/*
 * Declares what turns the signal of a `SoundClickView` into a sound. The service builds presenters
 * and hands them the audio controller; a presenter hears its view only after `Initialize`.
 */
#pragma once

#include "flow/audio/audio_controller.h"
#include "ui/framework/widget_service.h"
#include "ui/widgets/sound_click_view.h"

namespace Game {

// Empty because the sound does not vary from view to view.
struct SoundClickData final : IWidgetData {};

class ISoundClickService : public IWidgetService<SoundClickView, SoundClickData> {};

class SoundClickPresenter final : public WidgetPresenter<SoundClickView, SoundClickData> {
public:
    SoundClickPresenter(SoundClickView& view, AudioController& audioController)
        : WidgetPresenter(view), _audioController(audioController) {}

    void Initialize() override;

private:
    void ClickedCallback();

    AudioController& _audioController;
};

class SoundClickService final : public WidgetService<ISoundClickService, SoundClickPresenter> {
public:
    explicit SoundClickService(AudioController& audioController)
        : _audioController(audioController) {}

private:
    std::shared_ptr<SoundClickPresenter> CreatePresenter(SoundClickView& view) override;

    // Presenters receive this same reference, so the controller must outlive them too.
    AudioController& _audioController;
};

}  // namespace Game
