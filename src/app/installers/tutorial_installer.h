/*
 * Binds the repository of booster tutorial steps under its interface. The repository is built over
 * a collection asset that the content must supply, so Describe comes before InstallBindings.
 */
#pragma once

#include "engine/scene/installer.h"
#include "gameplay/tutorials/booster_tutorial_steps.h"

namespace Game {

class TutorialInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("collection", _collection); }

    void InstallBindings(Engine::Container& container) override {
        container.Bind<BoosterTutorialStepRepository>(_collection)
            .As<IBoosterTutorialStepRepository>();
    }

private:
    Engine::Asset<BoosterTutorialStepInfoCollection> _collection;
};

}  // namespace Game
