/*
 * Plays tweens and sequences. Tween and Sequence are handles that share a TweenState with
 * TweenPlayer, which in each Tweens phase adds the frame's delta to a state's elapsed time and
 * calls Seek. Seek starts the tween if need be, works out round and progress, and has Apply pass
 * the eased value to the change and seek the steps in turn. A step belongs to its sequence, not to
 * the player. An ended tween is first killed, which runs its onKill callbacks, and then released,
 * which drops its closures.
 */
#include "engine/core/tween.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/core/time.h"

namespace Engine {

using Callbacks = std::vector<std::function<void()>>;

/// A tween is a function of its own time, so a sequence can play its steps forward or backward.
struct Detail::TweenState {
    using Pointer = std::shared_ptr<TweenState>;

    struct Step {
        Pointer tween;
        bool isJoined = false;
        float start = 0.0f;
    };

    bool IsTargetAlive() const {
        return std::all_of(owners.begin(), owners.end(),
                           [](const Lifetime& owner) { return owner.IsAlive(); });
    }
    bool IsActive() const { return !isKilled && IsTargetAlive(); }

    float TotalDuration() const {
        // Forever is -1, so multiplying by it would give a negative length.
        return loops == Tween::Forever ? std::numeric_limits<float>::infinity()
                                       : duration * float(loops);
    }

    /// Places the steps of a sequence.
    void LayOut() {
        if (steps.empty()) {
            return;
        }
        float groupStart = 0.0f;
        duration = 0.0f;
        // Joined steps share the start of their group; others start at the longest end so far.
        // Append 0.5 s, join 0.8 s, append 0.2 s: the starts are 0, 0 and 0.8, the duration 1.0.
        // Nested sequences come first, as their length is needed here.
        for (Step& step : steps) {
            step.tween->LayOut();
            step.start = groupStart = step.isJoined ? groupStart : duration;
            duration = std::max(duration, step.start + step.tween->TotalDuration());
        }
    }

    void Raise(const Callbacks& callbacks) const {
        // Walks a copy, because a callback may add callbacks to this tween. Each call checks
        // again, because the one before may have killed the tween or its target.
        for (const auto& callback : Callbacks(callbacks)) {
            if (IsActive()) {
                callback();
            }
        }
    }

    void Start() {
        // Set before any callback runs, so that a Seek from inside onStart does not start the
        // tween twice.
        isStarted = true;
        Raise(onStart);
        if (begin && IsActive()) {
            change = std::exchange(begin, nullptr)();
        }
    }

    /// Shows the state at `time` seconds after its beginning.
    void Seek(float time) {
        // Absorbs rounding in summed times: 0.99995 of a 1 s tween counts as its end.
        constexpr float Tolerance = 1e-4f;
        if (!IsActive()) {
            return;
        }
        if (!isStarted) {
            Start();
        }
        LayOut();
        const bool isAtEnd = time + Tolerance >= TotalDuration();
        const float played = duration > 0.0f ? std::max(time, 0.0f) / duration : 0.0f;
        // With 3 loops of 2 s, time 5 gives round 2 at progress 0.5, and time 6 gives round 2 at
        // progress 1 instead of a fourth round. At the end `played` is not converted, as it may be
        // far too large for an int when Complete seeks.
        const int loop = isAtEnd ? loops - 1 : int(played);
        if (loop > currentLoop && loopType == LoopType::Restart && !steps.empty()) {
            // Each round plays every step to its end, and then again from its start.
            Apply(1.0f);
            // Clears isComplete on the steps, without which Apply would pass over them in the new
            // round.
            Rewind();
        }
        currentLoop = loop;
        const float progress = isAtEnd ? 1.0f : played - float(loop);
        // Odd yoyo rounds run backward: 1.25 s into 1 s rounds shows 0.75. An even number of
        // rounds therefore ends at the start value.
        Apply(loopType == LoopType::Yoyo && loop % 2 == 1 ? 1.0f - progress : progress);

        // onComplete runs only on the change to complete. A step that its sequence plays backward
        // becomes incomplete again, and so can complete once more later.
        const bool wasComplete = std::exchange(isComplete, isAtEnd);
        if (isComplete && !wasComplete) {
            Raise(onComplete);
        }
    }

    void Apply(float progress) {
        const float eased = ease.Evaluate(progress);
        if (change.apply && IsActive()) {
            change.apply(eased);
        }
        const float time = eased * duration;
        // Going back, later steps give way first.
        for (std::size_t i = steps.size(); i-- > 0 && IsActive();) {
            // Copying the step keeps its tween alive and the loop valid if a callback adds steps
            // to this sequence.
            if (const Step step = steps[i]; step.start > time && step.tween->isShown) {
                step.tween->Undo();
            }
        }
        for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
            const Step step = steps[i];
            const float local = time - step.start;
            // A finished step is left alone while time is past its end, so it does not keep
            // overwriting a value that something else has changed since. Once time falls back
            // inside it, it is sought again.
            if (local >= 0.0f &&
                !(step.tween->isComplete && local >= step.tween->TotalDuration())) {
                step.tween->isShown = true;
                step.tween->Seek(local);
            }
        }
    }

    // Puts back the start value. isStarted stays set, so `begin` and onStart do not run again and
    // the start value read the first time still holds.
    void Undo() {
        if (change.apply && IsActive()) {
            change.apply(ease.Evaluate(0.0f));
        }
        Rewind();
        isShown = isComplete = false;
        currentLoop = 0;
    }

    void Rewind() {
        // Last step first, so where several steps change the same value, the earliest start value
        // is written last and stays.
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            step->tween->Undo();
        }
    }

    void Kill() {
        // The flag goes up before any callback, so a Kill from inside onKill returns here and each
        // callback runs at most once.
        if (std::exchange(isKilled, true)) {
            return;
        }
        for (const Step& step : std::vector(steps)) {
            step.tween->Kill();
        }
        for (const auto& callback : std::exchange(onKill, {})) {
            // Asks only about the target, since IsActive is already false by now.
            if (IsTargetAlive()) {
                Guarded(callback);
            }
        }
    }

    /// Lets go of everything that its callbacks hold, which may include the tween itself.
    void Release() {
        for (const Step& step : std::exchange(steps, {})) {
            step.tween->Release();
        }
        // Handles that outlive the release see an ended tween. No onKill callback runs from here.
        isKilled = true;
        begin = nullptr;
        change = {};
        onStart = onComplete = onKill = {};
    }

    std::vector<Lifetime> owners;  ///< The first is the target.
    std::function<Tween::Change()> begin;
    Tween::Change change;
    std::vector<Step> steps;
    Callbacks onStart, onComplete, onKill;
    Curve ease;
    float duration = 0.0f;
    // Used only for tweens the player runs itself; a step gets its time from its sequence.
    double elapsed = 0.0;
    int loops = 1;
    int currentLoop = 0;
    LoopType loopType = LoopType::Restart;
    bool isUnscaled = false;
    bool isNested = false;
    bool isStarted = false;
    bool isShown = false;  ///< Of a step: its sequence has reached it.
    bool isComplete = false;
    bool isKilled = false;
};

namespace {

using Detail::TweenState;

class TweenPlayer final : public System {
public:
    ~TweenPlayer() override { ReleaseAll(); }

    TweenState::Pointer Add(const Owner& target) {
        const auto& tween = _tweens.emplace_back(std::make_shared<TweenState>());
        // The target must stay first, because KillTweensOf compares only that one.
        tween->owners = {target.GetLifetime()};
        return tween;
    }

    /// A copy, since callbacks may add more.
    std::vector<TweenState::Pointer> Running() const {
        std::vector<TweenState::Pointer> running = _tweens;
        std::erase_if(running,
                      [](const auto& tween) { return tween->isNested || !tween->IsActive(); });
        return running;
    }

    void Step(Phase phase) override {
        if (phase != Phase::Tweens || _tweens.empty()) {
            return;
        }
        for (const auto& tween : Running()) {
            const float delta = tween->isUnscaled ? Time::UnscaledDelta() : Time::Delta();
            // Checked again, since a callback earlier in this loop may have put the tween into a
            // sequence. Without a positive delta, nothing starts either.
            if (delta <= 0.0f || tween->isNested) {
                continue;
            }
            tween->elapsed += delta;
            if (!Guarded([&] { tween->Seek(float(tween->elapsed)); }) || tween->isComplete) {
                tween->Kill();
            }
        }
        // The list is emptied first, so tweens made by onKill callbacks below go into the new list
        // and are kept. Nested ones drop out here; their sequence holds them.
        for (const auto& tween : std::exchange(_tweens, {})) {
            if (tween->isNested) {
                continue;
            }
            if (tween->IsActive()) {
                _tweens.push_back(tween);
            } else {
                // Must come before Release, which would throw the onKill callbacks away. For a
                // tween killed earlier it does nothing.
                tween->Kill();
                tween->Release();
            }
        }
    }

    void Stop() override { ReleaseAll(); }

private:
    void ReleaseAll() {
        for (const auto& tween : std::exchange(_tweens, {})) {
            tween->Release();
        }
    }

    std::vector<TweenState::Pointer> _tweens;
};

template <class Edit>
void EditIfActive(const TweenState::Pointer& state, Edit edit) {
    if (state && state->IsActive()) {
        edit(*state);
    }
}

}  // namespace

Tween Tween::Make(const Owner& target, float duration, std::function<Change()> begin) {
    Tween tween;
    tween._state = Use<TweenPlayer>().Add(target);
    tween._state->duration = duration > 0.0f ? duration : 0.0f;
    tween._state->begin = std::move(begin);
    tween._state->ease = Ease::OutQuad;
    return tween;
}

Tween Tween::SetEase(Curve ease) {
    EditIfActive(_state, [&](TweenState& state) { state.ease = std::move(ease); });
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
    EditIfActive(_state, [&](TweenState& state) {
        // Any negative count means Forever, and 0 plays once.
        state.loops = count < 0 ? Forever : std::max(count, 1);
        state.loopType = type;
    });
    return *this;
}

Tween Tween::SetUnscaled(bool isUnscaled) {
    EditIfActive(_state, [&](TweenState& state) { state.isUnscaled = isUnscaled; });
    return *this;
}

Tween Tween::SetOwner(const Owner& owner) {
    EditIfActive(_state, [&](TweenState& state) { state.owners.push_back(owner.GetLifetime()); });
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) {
    EditIfActive(_state, [&](TweenState& state) { state.onStart.push_back(std::move(callback)); });
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
    EditIfActive(_state,
                 [&](TweenState& state) { state.onComplete.push_back(std::move(callback)); });
    return *this;
}

Tween Tween::OnKill(std::function<void()> callback) {
    EditIfActive(_state, [&](TweenState& state) { state.onKill.push_back(std::move(callback)); });
    return *this;
}

bool Tween::IsActive() const {
    // Stricter than the state's own IsActive, which stays true for a completed step so that its
    // sequence can still play it backward.
    return _state && _state->IsActive() && !_state->isComplete;
}

void Tween::Kill() {
    // Holds the state through the call, since an onKill callback may assign a new tween to this
    // very handle.
    if (const TweenState::Pointer state = _state) {
        state->Kill();
    }
}

void Tween::Complete() {
    const TweenState::Pointer state = _state;
    if (!state) {
        return;
    }
    // A sequence that has not played yet has duration 0 until it is laid out.
    state->LayOut();
    // More than one pass only where speed-based steps turn out longer than planned.
    while (state->IsActive() && !state->isComplete && std::isfinite(state->TotalDuration())) {
        state->Seek(std::numeric_limits<float>::max());
    }
    state->Kill();
}

Sequence::Sequence(const Owner& owner) {
    _state = Use<TweenPlayer>().Add(owner);
}

Sequence Sequence::Append(const Tween& tween) {
    if (tween._state) {
        // Set even if this sequence is empty or has ended, so the tween stops running by itself in
        // that case too.
        tween._state->isNested = true;
        EditIfActive(_state, [&](TweenState& state) { state.steps.push_back({tween._state}); });
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween) {
    Append(tween);
    if (tween._state) {
        // Append has just added a step under the same two conditions, so back() exists.
        EditIfActive(_state, [](TweenState& state) { state.steps.back().isJoined = true; });
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    EditIfActive(_state, [&](TweenState& state) {
        // Never handed to the player: only the sequence drives this pause, and it dies with the
        // owners the sequence has at this point.
        const auto pause = std::make_shared<TweenState>();
        pause->owners = state.owners;
        pause->duration = seconds > 0.0f ? seconds : 0.0f;
        state.steps.push_back({pause});
    });
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) {
    // A pause of length 0 completes as soon as it is reached, so its onComplete serves as the
    // callback. Undoing it lets it fire again in the next round.
    AppendInterval(0.0f);
    EditIfActive(_state, [&](TweenState& state) {
        state.steps.back().tween->onComplete.push_back(std::move(callback));
    });
    return *this;
}

Tween DelayedCall(const Owner& owner, float seconds, std::function<void()> callback) {
    return Tween::Make(owner, seconds, nullptr).SetUnscaled().OnComplete(std::move(callback));
}

void KillTweensOf(const Owner& target) {
    // Steps inside sequences are not in Running, so they end only with their sequence. Tweens that
    // onKill callbacks make meanwhile are not in this copy.
    for (const auto& tween : Use<TweenPlayer>().Running()) {
        if (tween->owners.front() == target.GetLifetime()) {
            tween->Kill();
        }
    }
}

void KillAllTweens() {
    for (const auto& tween : Use<TweenPlayer>().Running()) {
        tween->Kill();
    }
}

int ActiveTweenCount() {
    return int(Use<TweenPlayer>().Running().size());
}

}  // namespace Engine
