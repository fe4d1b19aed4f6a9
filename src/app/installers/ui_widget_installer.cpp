/*
 * Binds the services behind buttons, counters, arrows and click feedback, each under its
 * interface. Only the consumable counter is eager.
 */
#include "app/installers/ui_widget_installer.h"

#include "engine/core/container.h"
#include "flow/chapters/chapter_service.h"
#include "flow/levels/level_service.h"
#include "flow/states/game_state_machine.h"
#include "ui/arrows/target_arrows.h"
#include "ui/widgets/consumable_counter_service.h"
#include "ui/widgets/haptic_click_service.h"
#include "ui/widgets/play_button_widget_service.h"
#include "ui/widgets/sound_click_service.h"

namespace Game::UIWidgetInstaller {

// This is a free function and not a scene installer, so it has no fields to fill. UIInstaller
// calls it with its own container.
void Install(Engine::Container& container) {
    container.Bind<PlayButtonWidgetService>().As<IPlayButtonWidgetService>();
    // Eager, to hear the totals that the wallet announces when it is initialised.
    container.Bind<ConsumableCounterService>().As<IConsumableCounterService>().Eager();
    container.Bind<ArrowsService>().As<IArrowsService>();
    container.Bind<SoundClickService>().As<ISoundClickService>();
    container.Bind<HapticClickService>().As<IHapticClickService>();
}

}  // namespace Game::UIWidgetInstaller
