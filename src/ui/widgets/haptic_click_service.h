/*
 * Declares what turns a click of a `HapticClickView` into a vibration. The service builds
 * presenters and hands them the vibrations service; a presenter reacts to clicks only after
 * `Initialize`.
 */
#pragma once

#include "flow/haptics/vibrations_service.h"
#include "ui/framework/widget_service.h"
#include "ui/widgets/haptic_click_view.h"

namespace Game {

// Empty because the preset arrives from the view with the click itself.
struct HapticClickData final : IWidgetData {};

class IHapticClickService : public IWidgetService<HapticClickView, HapticClickData> {};

class HapticClickPresenter final : public WidgetPresenter<HapticClickView, HapticClickData> {
public:
    HapticClickPresenter(HapticClickView& view, IVibrationsService& vibrationsService)
        : WidgetPresenter(view), _vibrationsService(vibrationsService) {}

    void Initialize() override;

private:
    void ClickedHandler(Engine::HapticPreset type);

    IVibrationsService& _vibrationsService;
};

class HapticClickService final : public WidgetService<IHapticClickService, HapticClickPresenter> {
public:
    explicit HapticClickService(IVibrationsService& vibrationsService)
        : _vibrationsService(vibrationsService) {}

private:
    std::shared_ptr<HapticClickPresenter> CreatePresenter(HapticClickView& view) override;

    // Kept to be passed on to presenters. They hold a bare reference too, so it must outlive them
    // as well.
    IVibrationsService& _vibrationsService;
};

}  // namespace Game
