/*
 * Binds the move and rotate handlers under one base class, and makes InputHandler and the input
 * service Eager. Of the four, only the rotate handler takes a config, which content must supply.
 */
#include "app/installers/input_installer.h"

#include "foundation/ticks/updater.h"
#include "ui/settings/settings_controller.h"
#include "units/input/input_handler.h"
#include "units/input/input_handlers.h"
#include "units/input/input_service.h"

namespace Game {

void InputInstaller::Describe(Engine::Fields& fields) {
    fields.Required("rotateInputConfig", _rotateInputConfig);
}

void InputInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<MoveInputHandler>().As<InputHandlerBase>();
    container.Bind<RotateInputHandler>(_rotateInputConfig).As<InputHandlerBase>();
    container.Bind<InputHandler>().Eager();
    container.Bind<InputService>().As<IInputService>().Eager();
}

}  // namespace Game
