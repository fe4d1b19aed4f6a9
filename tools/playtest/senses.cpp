/*
 * Keeps a short history of every hunter and victim, and answers questions about them from its past
 * frames, so that the bot reacts as late as a person would. Watch has to run once per frame before
 * anything is asked, because ages are counted in entries and not in seconds. See, FollowArrow and
 * Track all read through Recall, which derives the velocity from two entries.
 */
#include "playtest/senses.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "playtest/session.h"
#include "playtest/steering.h"
#include "units/core/unit_service.h"
#include "units/movement/unit_navigation_service.h"

namespace Playtest {
namespace {

using namespace Engine;
using namespace Game;

// Metres.
constexpr float SightRange = 18.0f;
constexpr float FootprintRange = 6.0f;

constexpr float MostBearingError = 20.0f;  // Degrees.

constexpr int Frames(float seconds) {
    // Rounds half up, in a constant expression, of a value that is never negative.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return int(seconds / Session::FrameTime + 0.5f);
}

constexpr int ReactionFrames = Frames(Senses::ReactionTime);
constexpr int StrideFrames = Frames(0.3f);  // Movement is judged over this long.
constexpr int TrailFrames = Frames(3.5f);   // Older footprints are too faint.

}  // namespace

bool Senses::IsClear(Vec3 from, Vec3 to) {
    // The ray runs level at eye height and is as long as the horizontal distance, so differences
    // in floor height play no part.
    const Ray ray{from.WithY(1.3f), (to - from).WithY(0.0f)};
    return !Physics::Raycast(ray, Distance(from.XZ(), to.XZ()),
                             LayerMask::Of({"Default", "InnerWall"}), TriggerInteraction::Ignore);
}

bool Senses::IsInSight(Vec3 place) {
    const Vec3 onScreen = Camera::Main()->WorldToViewportPoint(place.WithY(1.3f));
    const Vec3 here = Steering::Position();
    // The depth is tested because a point behind the camera can still project between 0 and 1. The
    // vertical place on the screen is not looked at.
    return onScreen.z > 0.0f && onScreen.x >= 0.0f && onScreen.x <= 1.0f &&
           Distance(here.XZ(), place.XZ()) <= SightRange && IsClear(here, place);
}

void Senses::Watch() {
    const auto watch = [this](const IUnitService& registry) {
        for (const UnitId unit : registry.Units()) {
            const Vec3 position = Session::Service<IUnitNavigationService>().GetPosition(unit);
            std::deque<Moment>& past = _pasts[unit];
            past.push_front({position.WithY(0.0f), IsInSight(position)});
            // Holds just enough for the oldest footprint and the stride before it. A new unit's
            // history is filled with its first position, out of sight, so it seems to stand still
            // and cannot be seen until a reaction time has passed.
            past.resize(TrailFrames + StrideFrames + 1, {past.back().position, false});
        }
    };
    watch(Session::Service<IHunterService>());
    watch(Session::Service<IVictimService>());
    if (_frame++ % Frames(1.0f) == 0) {
        // Kept for a second's worth of frames, so that the guessed bearing does not jitter from
        // frame to frame.
        _bearingError = _random.Range(-MostBearingError, MostBearingError);
    }
}

std::optional<Sighting> Senses::See(UnitId unit) const {
    // Judges sight by what was noted in that past frame, from where the player stood then. The
    // unit must have been watched before.
    if (!_pasts.at(unit)[ReactionFrames].isInSight) {
        return std::nullopt;
    }
    return Recall(unit, ReactionFrames);
}

Sighting Senses::FollowArrow(UnitId unit) const {
    Sighting sighting = Recall(unit, ReactionFrames);
    if (!See(unit)) {
        const Vec3 here = Steering::Position();
        const Quat error = Quat::Euler(0.0f, _bearingError, 0.0f);
        // Turns the offset about the player and so keeps its length: at 10 metres, an error of 20
        // degrees shifts the guess by about 3.5 metres.
        const Vec3 guess = here + error * (sighting.position - here);
        // Whoever knows the level does not place it on the wrong side of a wall.
        if (IsClear(sighting.position, guess)) {
            sighting.position = guess;
        }
    }
    return sighting;
}

std::optional<Sighting> Senses::Track(UnitId unit) const {
    // Goes from fresh to old, at ages of about 0.3, 0.6 and so on up to 3.3 seconds, so the first
    // match is the freshest.
    for (int age = ReactionFrames; age <= TrailFrames; age += StrideFrames) {
        const Sighting print = Recall(unit, age);
        // A unit that stood still leaves no print. Unlike in See, range and sight are tested from
        // where the player is now.
        if (print.velocity.Length() > 1.0f &&
            Distance(print.position, Steering::Position()) <= FootprintRange &&
            IsInSight(print.position)) {
            return print;
        }
    }
    return std::nullopt;
}

Sighting Senses::Recall(UnitId unit, int framesAgo) const {
    const std::deque<Moment>& past = _pasts.at(unit);
    const Vec3 position = past[framesAgo].position;
    // Compares the position with the one a stride earlier: 1.2 metres in 0.3 seconds make 4 metres
    // a second.
    const Vec3 stride = position - past[framesAgo + StrideFrames].position;
    return {position, stride / (StrideFrames * Session::FrameTime)};
}

}  // namespace Playtest
