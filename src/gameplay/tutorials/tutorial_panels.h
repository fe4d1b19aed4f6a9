/*
 * Declares two hint panels that switch scene objects on and off and keep no record of progress
 * themselves. Their owner decides which hint shows; the chapter panel reports button clicks
 * through its signals.
 */
#pragma once

#include <array>

#include "engine/scene/scene_object.h"

namespace Game {

class Button;

/// The hints of the first-level tutorial.
class TutorialPanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// With neither hint showing.
    void Show();
    // Switches off the whole object but leaves each hint's own state, which `Show` resets.
    void Hide() { GetObject().SetActive(false); }
    void ShowRotateCameraView() { SetShown(_rotateCameraView, true); }
    void HideRotateCameraView() { SetShown(_rotateCameraView, false); }
    void ShowMovementView() { SetShown(_movementView, true); }
    void HideMovementView() { SetShown(_movementView, false); }

    // These four are described without `Required`, unlike the two views below, and none of the
    // panel's own methods touch them.
    Engine::Handle<Engine::SceneObject> victimStartText;
    Engine::Handle<Engine::SceneObject> victimLastTaskText;
    Engine::Handle<Engine::SceneObject> hunterStartText;
    Engine::Handle<Engine::SceneObject> hunterLastTaskText;

private:
    // Ignores an empty handle.
    static void SetShown(const Engine::Handle<Engine::SceneObject>& view, bool isShown);

    Engine::Handle<Engine::SceneObject> _rotateCameraView;
    Engine::Handle<Engine::SceneObject> _movementView;
};

/// Two hints: go to the next chapter, then unlock it.
class UnlockNewChapterTutorialPanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

    void ShowFirstStep() { ShowStep(0); }
    void SwitchToSecondStep() { ShowStep(1); }

    Engine::Signal<> OnNextChapterChanged;
    Engine::Signal<> OnChapterUnlocked;

private:
    void ShowStep(std::size_t index);

    Engine::Handle<Button> _nextChapterButton;
    Engine::Handle<Button> _unlockChapterButton;
    // The size matches the indexes 0 and 1 that the two step methods pass.
    std::array<Engine::Handle<Engine::SceneObject>, 2> _steps;
};

}  // namespace Game
