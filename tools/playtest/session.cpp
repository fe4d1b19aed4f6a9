/*
 * Advances a game in fixed frames of a sixtieth of a second and reads its state back as names,
 * numbers and JSON. Waiting goes through Step, which runs the frame, draws it if asked and then
 * calls the after-frame hook, so an exception from that hook ends the wait. The queries give empty
 * or zero answers while the services they look up are absent. The runtime is held by reference and
 * must outlive the session.
 */
#include "playtest/session.h"

#include <algorithm>

#include "behaviours/runtime/unit_state.h"
#include "behaviours/unit_behaviour_service.h"
#include "engine/canvas/canvas_system.h"
#include "engine/render/offscreen_display.h"
#include "engine/scene/world.h"
#include "flow/rules/game_result_tracker.h"
#include "flow/states/game_state_machine.h"
#include "flow/wallet/player_data_storage.h"
#include "ui/framework/screens_service.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/player/player_service.h"

namespace Playtest {
namespace {

using namespace Game;
using Engine::Json;

// A hunter is reported alive without asking the health service, which is consulted for victims
// only. A unit without a current state gets an empty name.
Json DescribeUnit(UnitId id, bool isHunter) {
    const UnitState* state = Session::Service<IUnitBehaviourService>().CurrentState(id);
    return Json::Object({
        {"id", id.value},
        {"role", isHunter ? "hunter" : "victim"},
        {"player", id == Session::Service<IPlayerService>().PlayerId()},
        {"alive", isHunter || Session::Service<IUnitHealthService>().IsAlive(id)},
        {"state", state ? Engine::Type::Of(*state).Name() : ""},
        {"position", ToJson(Session::Service<IUnitNavigationService>().GetPosition(id))},
    });
}

/// The config of the player's unit; empty outside a match.
std::string PlayerSkin() {
    const UnitId id = Session::Service<IPlayerService>().PlayerId();
    if (const auto& hunters = Session::Service<IHunterService>(); hunters.Contains(id)) {
        return hunters.GetConfigId(id);
    }
    const auto& victims = Session::Service<IVictimService>();
    return victims.Contains(id) ? victims.GetConfigId(id) : "";
}

}  // namespace

Session::Session(Engine::Runtime& runtime, bool drawsEveryFrame, std::function<void()> afterFrame)
    : _runtime(runtime), _drawsEveryFrame(drawsEveryFrame), _afterFrame(std::move(afterFrame)) {}

// Defined here and not in the header, where OffscreenDisplay is only declared and the unique_ptr
// could not delete it.
Session::~Session() = default;

void Session::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _runtime.Step(1.0 / 60.0);
        if (_drawsEveryFrame) {
            Display().Draw();
        }
        if (_afterFrame) {
            _afterFrame();
        }
    }
}

void Session::Wait(float seconds) {
    // Rounds to whole frames: 0.5 seconds become 30 steps, and anything under half a frame becomes
    // none.
    Step(Engine::RoundToInt(seconds / FrameTime));
}

bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the budget, so it gets a last test after the final step. One
    // second allows 60 steps and 61 tests; zero seconds still test once.
    for (int framesLeft = Engine::RoundToInt(seconds / FrameTime); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

std::string Session::State() const {
    // The state machine may not be registered yet, or may have no current state; both give an
    // empty name.
    const auto* machine = Engine::Services().TryResolve<IGameStateMachine>();
    const GameState* state = machine ? machine->CurrentState() : nullptr;
    return state ? Engine::Type::Of(*state).Name() : "";
}

std::vector<std::string> Session::Screens() const {
    std::vector<std::string> names;
    if (const auto* screens = Engine::Services().TryResolve<IScreensService>()) {
        for (const Engine::Type& screen : screens->OpenedScreens()) {
            names.push_back(screen.Name());
        }
    }
    return names;
}

bool Session::Shows(std::string_view name) const {
    const std::vector<std::string> screens = Screens();
    return State() == name || std::find(screens.begin(), screens.end(), name) != screens.end();
}

bool Session::IsMatchRunning() const {
    const std::string state = State();
    return state == "GameplayState" || state == "ContinueGameplayState";
}

Json Session::Status() const {
    // The wallet stands for the whole set of game services: only if it is found are the unit
    // services, the result tracker and PlayerSkin used below. Without it the units stay an empty
    // array.
    const auto* wallet = Engine::Services().TryResolve<PlayerDataStorage>();
    Json units = Json::Array();
    if (wallet) {
        for (const UnitId id : Service<IHunterService>().Units()) {
            units.Append(DescribeUnit(id, true));
        }
        for (const UnitId id : Service<IVictimService>().Units()) {
            units.Append(DescribeUnit(id, false));
        }
    }
    return Json::Object({
        {"time", Engine::Time::Now()},
        {"timeScale", Engine::Time::Scale()},
        {"state", State()},
        {"screens", Engine::ToJson(Screens())},
        {"texts", Engine::ToJson(Engine::CanvasSystem::Get().VisibleTexts())},
        {"coins", wallet ? wallet->GetValue(ConsumableType::Coins) : 0},
        {"keys", wallet ? wallet->GetValue(ConsumableType::Key) : 0},
        {"tasks", wallet ? Service<GameResultTracker>().TasksCompletedCount() : 0},
        {"skin", wallet ? PlayerSkin() : ""},
        {"objects", Engine::World::Get().ObjectCount()},
        {"units", units},
    });
}

void Session::Screenshot(const std::string& file) {
    Display().Screenshot().SavePng(file);
}

Engine::OffscreenDisplay& Session::Display() {
    // Made at the first draw or screenshot, so a session that needs neither creates no display.
    if (!_display) {
        _display = std::make_unique<Engine::OffscreenDisplay>();
    }
    return *_display;
}

}  // namespace Playtest
