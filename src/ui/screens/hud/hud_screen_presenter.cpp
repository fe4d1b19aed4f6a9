/*
 * Runs the window of a match from its opening to the defeat. Opening sets up the timer, controls,
 * labels, tasks and boosters for the player's role and for a fresh or a continued match, then
 * subscribes to the events that drive the rest. In a fresh match the gameplay timer waits for the
 * end of the preparation countdown; in a continued one it starts at once. A loss arrives through
 * the result tracker and is turned into one of two game-over states. Closing stops the timer and
 * takes back what was lent to the shared services.
 */
#include "ui/screens/hud/hud_screen_presenter.h"

#include <algorithm>
#include <array>

#include "engine/canvas/controls/joystick.h"
#include "engine/canvas/sprite.h"
#include "engine/render/frame_collector.h"
#include "flow/rules/game_result_tracker.h"
#include "flow/states/game_over_state.h"
#include "flow/states/game_state_machine.h"
#include "flow/states/gameplay_state.h"
#include "foundation/scene_pool/pool_animation.h"
#include "gameplay/gameplay_events.h"
#include "gameplay/portals/portal_service.h"
#include "gameplay/power_ups/power_ups_holder.h"
#include "gameplay/power_ups/power_ups_reward.h"
#include "gameplay/tutorials/power_ups_tutorial.h"
#include "ui/arrows/arrows_service.h"
#include "ui/counters/counter_view.h"
#include "ui/hud/repair_fill_view.h"
#include "ui/hud/tasks_view.h"
#include "ui/power_ups/gameplay_select_power_ups_view.h"
#include "ui/timers/countdown_timer.h"
#include "ui/timers/countdown_timer_view.h"
#include "ui/widgets/consumable_counter_service.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/input/input_handler.h"
#include "units/input/rotation_input_view.h"
#include "units/player/player_service.h"

namespace Game {
namespace {

// The minutes are fixed text, so this suits 0 to 59 seconds: 7 gives 00:07 and 20 gives 00:20.
std::string TimeFormat(int seconds) {
    return Engine::Format("00:{0:D2}", seconds);
}

}  // namespace

// The container fills this struct when it makes it. It is defined here, so the header need not
// know these types.
struct HUDScreenPresenter::Services {
    Engine::Named<CountdownTimer, "GameplayTimer"> gameplayTimer;
    Engine::Named<CountdownTimer, "StartGameplayTimer"> prepareTimer;
    IGameStateMachine& stateMachine;
    GameResultTracker& resultTracker;
    GameplayEvents& events;
    IConsumableCounterService& counters;
    PowerUpsTutorial& tutorial;
    PowerUpsReward& powerUpsReward;
    PowerUpsHolder& powerUpsHolder;
    InputHandler& inputHandler;
    IArrowsService& arrows;
    IRepairItemService& repairItems;
    IVictimService& victims;
    IUnitHealthService& health;
    IPlayerService& player;
    IPortalService& portals;
};

HUDScreenPresenter::HUDScreenPresenter(const ScreenContext& context, Engine::Container& container)
    : WindowScreenPresenter(context), _services(container.Make<Services>()) {}

// Defined here, where Services is complete, because the unique_ptr must be able to delete it.
HUDScreenPresenter::~HUDScreenPresenter() = default;

void HUDScreenPresenter::OpenInternal() {
    WindowScreenPresenter::OpenInternal();
    SetUpTimer();
    SetUpControls();
    SetUpLabels();
    SetUpTasks();
    // A continued match keeps the victim counter as it stands; loading it again would reset it.
    if (!PresenterData().WasGameOver) {
        LoadVictims();
    }
    LoadBoosters();
    SubscribeToMatch();
    SubscribeToBoosterRow();

    for (const auto& counter : View().ConsumableViews()) {
        _services->counters.Register(*counter);
    }
    _services->arrows.Register(View().ArrowsView());
}

void HUDScreenPresenter::CloseInternal() {
    WindowScreenPresenter::CloseInternal();
    _services->gameplayTimer->Deactivate();  // The match may be left without a result.
    const HUDScreenView& view = View();
    // Undoes Initialize from SetUpLabels. The arrows, the input and the counters below likewise
    // pair with their set-up in opening.
    view.RepairView().DeInitialize();
    _services->arrows.Unregister(view.ArrowsView());
    _services->inputHandler.Uninstall();
    view.PowerLevelUpText().Hide();
    view.RepairView().Hide();
    for (const auto& counter : view.ConsumableViews()) {
        _services->counters.Unregister(*counter);
    }
}

std::vector<std::shared_ptr<const Engine::Texture>> HUDScreenPresenter::PicturesToPrepare(
    const ScreenView& view) {
    std::vector<std::shared_ptr<const Engine::Texture>> pictures =
        WindowScreenPresenter::PicturesToPrepare(view);
    if (_services->player.IsHunter()) {  // A hunter repairs nothing, so these stay hidden.
        const auto& hud = static_cast<const HUDScreenView&>(view);
        const std::array<const Engine::Component*, 2> unseen{&hud.Tasks(), &hud.RepairView()};
        for (const Engine::Component* part : unseen) {
            // If a texture is listed twice, once for the tasks and once for a button, one entry
            // goes and the button's stays.
            for (const auto& picture : Engine::PicturesOf(part->GetObject())) {
                if (const auto found = std::ranges::find(pictures, picture);
                    found != pictures.end()) {
                    pictures.erase(found);  // One use of it; another part may show it too.
                }
            }
        }
    }
    for (const UnitId unitId : _services->victims.Units()) {  // Their portraits.
        // LoadVictims hands these icons to the counter during opening, so they are added to the
        // list here. A unit without an icon adds nothing.
        if (const Engine::Asset<Engine::Sprite> icon = _services->victims.GetIcon(unitId)) {
            pictures.push_back(icon->texture);
        }
    }
    return pictures;
}

void HUDScreenPresenter::SetUpTimer() {
    const bool isContinued = PresenterData().WasGameOver;
    _services->gameplayTimer->SetView(View().TimerView());
    // In a fresh match the timer stays hidden until PrepareTimerFinishedCallback shows it.
    View().TimerView().GetObject().SetActive(isContinued);
    if (isContinued) {
        _services->gameplayTimer->Activate(GAME_OVER_TIMER_DURATION, TimeFormat);
    } else {
        // Nothing here starts the preparation timer; this only waits for its end.
        WhileOpen(_services->prepareTimer->OnFinished.Subscribe(
            this, &HUDScreenPresenter::PrepareTimerFinishedCallback));
    }
}

void HUDScreenPresenter::SetUpControls() {
    HUDScreenView& view = View();
    _services->inputHandler.Install(view.MovementJoystick(), view.MovementInvisibleJoystick(),
                                    view.RotationJoystick());
    view.RotationJoystick().GetObject().SetActive(true);

    // Until the countdown ends, a hunter can only look round.
    const bool canMove = PresenterData().WasGameOver || !_services->player.IsHunter();
    // SetHUDActive does not set the joystick's own flag, so that is switched apart, here and when
    // the countdown ends.
    view.SetHUDActive(canMove);
    view.MovementJoystick().GetObject().SetActive(canMove);
    view.MovementJoystick().UpdatePositioning();
}

void HUDScreenPresenter::SetUpLabels() {
    const HUDScreenView& view = View();
    view.RepairView().Hide();
    view.RepairView().Initialize(_services->repairItems);
    view.LevelPassedText().Hide();
    view.HunterStartText().Hide();
}

void HUDScreenPresenter::SetUpTasks() {
    TasksView& tasks = View().Tasks();
    const bool isVictim = !_services->player.IsHunter();
    tasks.Initialize();
    // PicturesToPrepare relies on this: it drops the tasks' pictures for a hunter, so the two must
    // agree.
    tasks.GetObject().SetActive(isVictim);
    if (isVictim && !PresenterData().WasGameOver) {  // A continued match keeps its ticks.
        tasks.LoadTasks(_services->repairItems.RepairItemsForPlayer());
    }
}

void HUDScreenPresenter::LoadVictims() {
    std::vector<VictimCounterViewData> victims;
    for (const UnitId unitId : _services->victims.Units()) {
        // Only the living are listed; UnitDiedCallback later updates the counter by the same ids.
        if (_services->health.IsAlive(unitId)) {
            victims.push_back({unitId, _services->victims.GetIcon(unitId)});
        }
    }
    CounterView& counter = View().EnemiesCounterView();
    counter.Reset();
    counter.LoadItems(victims);
}

void HUDScreenPresenter::LoadBoosters() {
    _services->powerUpsHolder.LoadView(View().PowerUpTimers());

    // Stays empty if the tutorial is already completed. The check is made once, at opening.
    std::function<void()> nextStep;
    if (PowerUpsTutorial& tutorial = _services->tutorial; !tutorial.IsCompleted()) {
        nextStep = [&tutorial] { tutorial.NextStep(); };
    }
    GameplaySelectPowerUpsView& row = View().BoosterRow();
    row.GetObject().SetActive(true);
    row.HideBackground();
    row.Load(_services->powerUpsReward.GetSetupPowerUpButtonModels(_services->powerUpsHolder, row,
                                                                   std::move(nextStep)));
}

void HUDScreenPresenter::SubscribeToMatch() {
    // Makes a handler for one role. The role is compared when the event arrives, not when it is
    // subscribed. A dropped key shows the text to a victim, and a passed level shows it to a
    // hunter.
    const auto showLevelPassedTo = [this](bool isHunter) {
        return [this, isHunter] {
            if (IsOpen() && _services->player.IsHunter() == isHunter) {
                View().LevelPassedText().Show();
            }
        };
    };
    WhileOpen(_services->events.KeyDropped.Subscribe(this, showLevelPassedTo(false)));
    WhileOpen(_services->events.LevelPassed.Subscribe(this, showLevelPassedTo(true)));
    WhileOpen(_services->stateMachine.OnStateChanged.Subscribe(
        this, &HUDScreenPresenter::StateChangedCallback));
    WhileOpen(_services->resultTracker.OnLost.Subscribe(this, &HUDScreenPresenter::LostCallback));
    WhileOpen(_services->health.OnUnitDied.Subscribe(this, &HUDScreenPresenter::UnitDiedCallback));
}

void HUDScreenPresenter::SubscribeToBoosterRow() {
    using Row = GameplaySelectPowerUpsView;
    Row* row = &View().BoosterRow();
    PowerUpsTutorial& tutorial = _services->tutorial;
    // The tutorial drives the row directly, with the row as the subscriber, so the presenter takes
    // no part in these steps.
    WhileOpen(tutorial.OnStepActivated.Subscribe(row, &Row::ShowBackgroundWithButton));
    WhileOpen(tutorial.OnNextStepBegan.Subscribe(row, &Row::HideBackground));
    WhileOpen(tutorial.OnStopped.Subscribe(row, &Row::HideBackground));
    WhileOpen(tutorial.OnCompleted.Subscribe(row, &Row::ShowButton));

    // The portal events carry the id of the unit concerned. The check keeps the row as it is when
    // another unit enters or leaves.
    const auto showForPlayer = [this, row](bool isShown) {
        return [this, row, isShown](UnitId unitId) {
            if (unitId == _services->player.PlayerId()) {
                row->GetObject().SetActive(isShown);
            }
        };
    };
    WhileOpen(_services->portals.OnUnitEnteredOnPortal.Subscribe(this, showForPlayer(false)));
    WhileOpen(_services->portals.OnUnitExitedFromPortal.Subscribe(this, showForPlayer(true)));
}

void HUDScreenPresenter::PrepareTimerFinishedCallback() {
    // Makes this run once per opening: a second finish would start the gameplay timer anew.
    _services->prepareTimer->OnFinished.Unsubscribe(this);
    HUDScreenView& view = View();
    view.TimerView().GetObject().SetActive(true);
    _services->gameplayTimer->Activate(TimeFormat);
    view.MovementJoystick().GetObject().SetActive(true);
    view.SetHUDActive(true);
    if (_services->player.IsHunter()) {
        view.HunterStartText().Show();
    }
}

void HUDScreenPresenter::StateChangedCallback(const IState* last, const IState* next) {
    // Leaving play stops the timer even if the screen has closed already; only the view needs the
    // check below.
    if (IsState<GameplayState>(last)) {
        _services->gameplayTimer->Deactivate();
        if (IsOpen()) {  // An earlier handler of this change may have closed it.
            View().Tasks().GetObject().SetActive(false);
        }
    }
    // Entering play begins the count of time-outs again; opening and closing the screen leave it
    // alone.
    if (IsState<GameplayState>(next)) {
        _timeIsUpGameOverCount = 0;
    }
}

void HUDScreenPresenter::LostCallback() {
    const bool isTimeOut = _services->resultTracker.LoseCause() == LoseCause::Time;
    // The count goes up only for a time-out, since && stops at the first false. The first time-out
    // gives 1 and TimeIsUpGameOverState; a second gives 2 and, like any other cause,
    // FiniteGameOverState.
    if (isTimeOut && ++_timeIsUpGameOverCount == 1) {
        _services->stateMachine.Enter<TimeIsUpGameOverState>();
    } else {
        _services->stateMachine.Enter<FiniteGameOverState>();
    }
}

void HUDScreenPresenter::UnitDiedCallback(UnitId unitId) {
    // A death while the screen is in any other state leaves the counter untouched.
    if (State() == ScreenState::Shown) {
        View().EnemiesCounterView().UpdateValueAnimated(unitId);
    }
}

}  // namespace Game
