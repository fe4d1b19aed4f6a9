/*
 * Declares the installer that takes a required collection of scenes from the content and keeps it
 * until the bindings are made.
 */
#pragma once

#include "engine/scene/installer.h"
#include "foundation/scenes/scene_collection.h"

namespace Game {

/// Binds the loading of level scenes.
class SceneServiceInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("collection", _collection); }
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Asset<SceneCollection> _collection;
};

}  // namespace Game
