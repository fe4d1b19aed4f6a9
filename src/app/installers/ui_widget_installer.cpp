#include "app/installers/ui_widget_installer.h"

#include "engine/core/container.h"
#include "ui/widgets/consumable_counter_service.h"
#include "ui/widgets/haptic_click_service.h"
#include "ui/widgets/sound_click_service.h"

namespace Game::UIWidgetInstaller {

void Install(Engine::Container& container) {
    // Eager, to hear the totals that the wallet announces when it is initialised.
    container.Bind<ConsumableCounterService>().As<IConsumableCounterService>().Eager();
    container.Bind<SoundClickService>().As<ISoundClickService>();
    container.Bind<HapticClickService>().As<IHapticClickService>();
}

}  // namespace Game::UIWidgetInstaller
