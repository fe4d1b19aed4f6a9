/*
 * Hands the debug panel loader that content names to the container as an existing instance, so
 * that other objects can ask for it.
 */
#pragma once

#include "engine/scene/installer.h"
#include "ui/developer/debug_panel.h"

namespace Game {

class DebugInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("debugPanelLoader", _debugPanelLoader);
    }

    void InstallBindings(Engine::Container& container) override {
        container.BindInstance(_debugPanelLoader);
    }

private:
    Engine::Handle<DebugPanelLoader> _debugPanelLoader;
};

}  // namespace Game
