/*
 * Spends a given time on random input, to bring the game into states that no script would think
 * of. Each turn may begin with a lucid spell of sensible play, then makes one random gesture and
 * steps a random number of frames. Random choices are drawn from the caller's generator, so they
 * follow from its seed and from what the game shows. The stick may stay held from one turn to the
 * next and is let go at the end.
 */
#include "playtest/monkey.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/screen.h"
#include "gameplay/consumables/consumable.h"
#include "gameplay/portals/portal.h"
#include "gameplay/portals/portal_service.h"
#include "playtest/bot.h"
#include "playtest/controls.h"
#include "playtest/fingers.h"
#include "playtest/session.h"
#include "playtest/steering.h"

namespace Playtest {
namespace {

using namespace Engine;

class Monkey {
public:
    Monkey(Session& session, Fingers& fingers, RandomGenerator& random, float seconds)
        : _session(session), _fingers(fingers), _random(random), _end(Time::Real() + seconds) {}

    void Run() {
        while (Time::Real() < _end) {
            // The chance is drawn before the match is looked at, so one number is used up here in
            // every turn, in a match or not.
            if (Chance(0.08f) && _session.IsMatchRunning() && FindTouchPoint("rotationJoystick")) {
                HaveLucidSpell();
            }
            Fumble();
            // Bursts of taps in successive frames, and rests in which the game moves on.
            _session.Step(Chance(0.5f) ? 0 : _random.Range(1, 40));
        }
        _fingers.ReleaseStick();
    }

private:
    bool Chance(float share) { return _random.Value() < share; }

    template <class T>
    T* PickFrom(const std::vector<T*>& items) {
        // Null for an empty list, which the callers take to mean that there is nothing of the kind
        // to go for.
        return items.empty() ? nullptr : items[_random.Range(0, int(items.size()))];
    }

    Vec2 PickPoint() {
        // The other 15 in 100 points, and all of them when there are no controls, fall anywhere on
        // the screen. A point in a control's rectangle may still be covered by something else.
        SceneObject* control = Chance(0.85f) ? PickFrom(CanvasSystem::Get().Controls()) : nullptr;
        const Rect area =
            control ? RectTransform::Of(*control).ScreenRect() : Rect{{}, Screen::Get().Size()};
        return {_random.Range(area.min.x, area.max.x), _random.Range(area.min.y, area.max.y)};
    }

    void Fumble() {
        // One draw picks the gesture: 45 in 100 are taps, 10 two-finger taps, 20 drags, 18 stick
        // moves, 5 releases and 2 leave the app.
        const float choice = _random.Value();
        const Vec2 point = PickPoint();
        if (choice < 0.45f) {
            _fingers.TapAt(point);
        } else if (choice < 0.55f) {
            // Three times in ten both fingers press the very same spot; otherwise the second picks
            // a point of its own.
            const Vec2 other = Chance(0.3f) ? point : PickPoint();
            _fingers.TapWithTwoAt(point, other, Chance(0.6f) ? 0 : _random.Range(1, 60));
        } else if (choice < 0.75f) {
            const Vec2 by = _random.InsideUnitCircle() * 400.0f;
            _fingers.Drag(point, by, _random.Range(1, 20));
        } else if (choice < 0.93f) {
            // Pushes the stick to its rim and leaves it there, so that the taps and drags of later
            // turns come while the player walks.
            _fingers.HoldStick(_random.InsideUnitCircle().Normalized());
        } else if (choice < 0.98f) {
            _fingers.ReleaseStick();
        } else {
            // Frames are stepped while the app is paused. Zero is possible too: the app is then
            // left and entered again with no frame between.
            _session.GetRuntime().SetPaused(true);
            _session.Step(_random.Range(0, 120));
            _session.GetRuntime().SetPaused(false);
        }
    }

    void HaveLucidSpell() {
        // Cut off at the end of the whole run: with 5 seconds left, a spell drawn as 20 lasts 5.
        const float end = std::min(_end, Time::Real() + _random.Range(2.0f, 20.0f));
        const auto isOver = [end] { return Time::Real() >= end; };
        const Game::Portal* portal = PickFrom(FindObjectsOfType<Game::Portal>());
        const Game::Consumable* pickup = PickFrom(FindObjectsOfType<Game::Consumable>());
        // With both kinds present, a quarter of the spells go for a portal, a fifth of the rest
        // (15 in 100) for a pick-up, and 60 in 100 play the match.
        if (portal && Chance(0.25f)) {
            MakeFor(portal->EnterPoint().Position(), isOver);
        } else if (pickup && Chance(0.2f)) {
            MakeFor(pickup->GetTransform().Position(), isOver);
        } else {
            PlayMatch(_session, _fingers, isOver);
        }
    }

    /// Stops as a portal takes the player, so that the fumbling goes on during the transit.
    void MakeFor(Vec3 goal, const std::function<bool()>& isOver) {
        Steering steering(_fingers);
        // Heights are left out of the distance, as the goal may lie above or below the floor on
        // which the player stands.
        while (!isOver() && _session.IsMatchRunning() &&
               !Session::Service<Game::IPortalService>().IsTransitioning() &&
               Distance(goal.XZ(), Steering::Position().XZ()) > 0.2f) {
            steering.Walk(goal);
            _session.Step();
        }
    }

    Session& _session;
    Fingers& _fingers;
    RandomGenerator& _random;
    float _end;  ///< In real time, which also passes during an ad.
};

}  // namespace

void RunMonkey(Session& session, Fingers& fingers, RandomGenerator& random, float seconds) {
    Monkey(session, fingers, random, seconds).Run();
}

}  // namespace Playtest
