// A tween changes a value over time, from the next `Tweens` phase on, and dies with its target. It
// reads its start value when it starts, not when it is made. Killing tweens from inside a tween's
// callback is safe. scene/tweens.h has ready-made ones for transforms and colours.
//
//     _pop.Kill();
//     _pop = Sequence(*this).Append(Scale(text, 1.5f, 0.05f)).Append(Scale(text, 1.0f, 0.05f));
#pragma once

#include <functional>
#include <memory>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/owner.h"

namespace Engine {

namespace Detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };

/// A reference to a tween. Dropping it leaves the tween running; on an empty or ended one, every
/// operation does nothing. Set its options in the frame in which it is made.
class Tween {
public:
    static constexpr int Forever = -1;

    /// Begins a change, returning the function that applies eased progress.
    struct Change {
        std::function<void(float progress)> apply;
    };

    /// The general form; `begin` runs once, when the tween starts.
    static Tween Make(const Owner& target, float duration, std::function<Change()> begin);

    /// An `Ease` or a `Curve`. A tween has `OutQuad` unless told otherwise; a sequence `Linear`.
    Tween SetEase(Curve ease);
    /// How often it plays in all, or `Forever`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs whatever the time scale. Inside a sequence, the sequence's setting holds.
    Tween SetUnscaled(bool isUnscaled = true);
    /// Also dies with `owner`: for callbacks that use something other than the target.
    Tween SetOwner(const Owner& owner);

    /// Callbacks add up, and none runs once the target has died.
    Tween OnStart(std::function<void()> callback);
    Tween OnComplete(std::function<void()> callback);
    /// Runs however it ends: after completing, or on being killed.
    Tween OnKill(std::function<void()> callback);

    /// Made, and neither completed nor killed.
    bool IsActive() const;
    /// Ends it where it is.
    void Kill();
    /// Ends it at its end value, with its callbacks. An endless one is only killed.
    void Complete();

protected:
    friend class Sequence;

    std::shared_ptr<Detail::TweenState> _state;
};

/// Tweens, one after another. A tween that is added no longer runs by itself.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner& owner);

    /// Starts when everything so far has ended.
    Sequence Append(const Tween& tween);
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween);
    Sequence AppendInterval(float seconds);
    Sequence AppendCallback(std::function<void()> callback);
};

/// Tweens a number, a vector or a colour from what `get` returns at the start.
template <class T, class Get, class Set>
Tween TweenTo(const Owner& target, Get get, Set set, T end, float duration) {
    return Tween::Make(target, duration, [=] {
        const T start = get();
        return Tween::Change{[=](float t) { set(t == 1.0f ? end : LerpUnclamped(start, end, t)); }};
    });
}

/// Calls `set` with values from `from` to `to`.
template <class T, class Set>
Tween TweenValue(const Owner& target, T from, T to, float duration, Set set) {
    return TweenTo(target, [from] { return from; }, std::move(set), to, duration);
}

/// Calls back after `seconds` of unscaled time; `SetUnscaled(false)` makes that game time.
Tween DelayedCall(const Owner& owner, float seconds, std::function<void()> callback);

/// Kills the tweens whose target this is.
void KillTweensOf(const Owner& target);
/// Kills every tween and delayed call that exists now, without completing any.
void KillAllTweens();
int ActiveTweenCount();

}  // namespace Engine
