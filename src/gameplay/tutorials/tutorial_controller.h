#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "gameplay/tutorials/tutorial_info_data_storage.h"

namespace Game {

class TutorialPanel;

/// Either action may be empty.
struct TutorialStep {
    std::function<void()> EnterAction;
    std::function<void()> ExitAction;
    std::string analyticsEventName;
};

/// The first-level tutorial: turn the camera, move, catch everyone.
class TutorialController final : public Engine::Component, public Engine::IInitializable {
public:
    static constexpr float STEP_DELAY = 0.5f;  ///< Unscaled seconds between two steps.

    void Initialize() override;
    void OnDisable() override { ExitStep(); }

    /// Hands in what the steps work on.
    void Setup(TutorialPanel& panel, std::function<void()> activateEnemies);
    /// Null after the last.
    const TutorialStep* CurrentStep() const;
    void EnterStep();
    void NextStep();
    /// Saves the current part as done.
    void Complete() { _infoDataStorage.value().SavePartCompleted(); }
    void NextPart() { _infoDataStorage.value().NextPart(); }

    // The steps' actions. They do nothing before `Setup`.
    void FirstStepEnter();
    void FirstStepExit();
    void SecondStepEnter();
    void SecondStepExit();
    void ThirdStepEnter();
    void ThirdStepExit() {}  ///< The enemies stay awake.

private:
    void ExitStep();
    void OnPanel(void (TutorialPanel::*action)());

    std::optional<TutorialInfoDataStorage> _infoDataStorage;
    std::vector<TutorialStep> _steps;
    Engine::Handle<TutorialPanel> _panel;
    std::function<void()> _activateEnemies;
    std::size_t _stepIndex = 0;
};

}  // namespace Game
