#pragma once

#include "engine/core/task.h"
#include "flow/states/result_state.h"
#include "foundation/utilities/injected.h"

namespace Game {

class AdReward;
class AudioController;
class GameOverGetKeyReward;
class IInputService;
class IRepairItemService;
class IUnitRagdollService;
class TimeIsUpContinueGameplayReward;
struct DefeatScreenData;
struct TimeIsUpScreenData;

/// A lost match: the player is shown beaten, and a moment later that result window opens.
template <class TScreenData>
class GameOverState : public ResultState {
public:
    static constexpr int DELAY_TO_NEXT_SCREEN = 1000;  ///< Milliseconds.

    void Enter(IState* from) override;
    void Exit(IState* to) override;

    /// Runs `InitializeInternal`, the first time only. Entering calls it.
    void Initialize();
    /// What this defeat's window offers for an ad.
    Game::AdReward& AdReward() const { return _adReward; }
    void ShowLoadingScreen();
    void HideLoadingScreen();

protected:
    GameOverState(const ResultServices& services, CameraName cameraName, Game::AdReward& adReward)
        : ResultState(services), _cameraName(cameraName), _adReward(adReward) {}

    virtual void InitializeInternal() {}
    virtual void PlayerPrepareProcessing();

private:
    ConfigureResultData CreateResultData() const;
    TScreenData CreateScreenData() const;
    Engine::Task ShowNextScreenWithDelay(int delay, TScreenData screenData);

    CameraName _cameraName;
    Game::AdReward& _adReward;
    bool _isInitialized = false;
};

extern template class GameOverState<DefeatScreenData>;
extern template class GameOverState<TimeIsUpScreenData>;

/// The match is lost for good: by death, or by a second time-out.
class FiniteGameOverState final : public GameOverState<DefeatScreenData> {
public:
    struct Services {
        AudioController& audio;
        IInputService& input;
        IRepairItemService& repairItems;
        IUnitRagdollService& ragdolls;
    };

    FiniteGameOverState(Injected<ResultServices> result, Injected<Services> services,
                        GameOverGetKeyReward& adReward);

    void Enter(IState* from) override;
    void Exit(IState* to) override;

private:
    void PlayerPrepareProcessing() override;

    Services _services;
};

/// The first time-out. The level and its units stay as they are, since the match may go on.
class TimeIsUpGameOverState final : public GameOverState<TimeIsUpScreenData> {
public:
    TimeIsUpGameOverState(Injected<ResultServices> result,
                          TimeIsUpContinueGameplayReward& adReward);

    void Enter(IState* from) override;
    void Exit(IState* to) override;
};

}  // namespace Game
