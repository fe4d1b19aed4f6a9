#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "gameplay/tutorials/booster_tutorial_steps.h"

namespace Game {

class IPortalService;
class PowerUpsDataStorage;

/// Points at the HUD's boosters one after the other, and holds time still until each is tapped.
/// A step waits for a portal transit to end; one whose booster is out of stock is skipped.
class PowerUpsTutorial final : public Engine::Owner {
public:
    static constexpr const char* SaveKey = "{0}_PowerUpsTutorial_Completed";
    static constexpr float START_DELAY = 5.1f;
    static constexpr float ADDITIONAL_DELAY = 0.02f;

    PowerUpsTutorial(PowerUpsDataStorage& powerUpsDataStorage,
                     IBoosterTutorialStepRepository& stepRepository, IGameModProvider& modProvider,
                     IPortalService& portalService)
        : _powerUpsDataStorage(powerUpsDataStorage),
          _stepRepository(stepRepository),
          _modProvider(modProvider),
          _portalService(portalService) {}

    /// For the current role.
    bool IsCompleted() const;
    static std::string GetSaveKey(GameMode role);

    /// Begins at the first step, with one of each booster.
    void Start();
    /// A booster has been tapped.
    void NextStep();
    /// Lets time run, and drops the step that was coming.
    void Stop();
    /// Who wins has no more need of it.
    void VictoryStop();
    void GameOverStop() { Stop(); }

    /// With the button's index and the text to show.
    Engine::Signal<int, const std::string&> OnStepActivated;
    Engine::Signal<> OnNextStepBegan;
    Engine::Signal<> OnStopped;
    /// With the index after the last step, which may lie past the row.
    Engine::Signal<int> OnCompleted;

private:
    int StepCount() const;
    const BoosterTutorialStepInfo& GetStep(int index) const;
    Engine::Task ActivateStep(float delay, Engine::CancellationToken token);
    bool TrySkipToStockedStep();
    void Complete();

    PowerUpsDataStorage& _powerUpsDataStorage;
    IBoosterTutorialStepRepository& _stepRepository;
    IGameModProvider& _modProvider;
    IPortalService& _portalService;
    int _stepIndex = 0;  ///< One counter for both roles.
    Engine::CancellationSource _tokenSource;
};

}  // namespace Game
