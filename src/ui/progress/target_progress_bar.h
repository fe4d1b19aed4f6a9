#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/canvas/text/text.h"
#include "ui/progress/fill_bar.h"

namespace Game {

/// A goal along a bar.
class TargetMark final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Load(float x, std::string count);
    void Activate() { _animator->Play("Activate"); }
    /// At once, without its animation.
    void Deactivate() { _animator->Play("Deactivate", 0, 1.0f); }

private:
    Engine::Handle<Engine::Text> _countText;
    Engine::Handle<Engine::Animator> _animator;
};

/// Places a bar's marks and lights them one after another. Marks that it lacks are ignored.
class TargetsController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(Vec2 size) { _fillSize = size; }
    /// `percents` are shares of the bar, from 0 to 1.
    void Load(int totalCount, const std::vector<float>& percents);
    /// Drops whatever an earlier call has not lit yet.
    void ActivateMarks(std::vector<int> indexes);
    void Reset();

private:
    Engine::Task ActivateInTurn(std::vector<int> indexes, Engine::CancellationToken token);

    float _activationDelay = 0.0f;  ///< Seconds before each mark.
    std::vector<Engine::Handle<TargetMark>> _marks;

    Vec2 _fillSize;
    Engine::CancellationSource _activateTokenSource;
};

/// A bar with goals along it.
class TargetProgressBar final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Load(int totalCount, const std::vector<float>& percents);
    void UpdateFill(float targetValue, std::vector<int> markIndexes);
    void Reset();

private:
    Engine::Handle<FillBar> _fillBar;
    Engine::Handle<TargetsController> _targetsController;
};

}  // namespace Game
