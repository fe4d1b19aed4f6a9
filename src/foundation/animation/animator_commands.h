// What an animator should do, as a value that can be built without knowing which animator it is.
//
//     skin.PlayAnimation(CompositeAnimatorCommand{
//         SetBoolAnimationCommand(AnimatorHash::IsRunning, true),
//         SetTriggerAnimationCommand(AnimatorHash::Attack)});
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/animator_id.h"

namespace Engine {
class Animator;
}

namespace Game {

class IAnimationCommand {
public:
    virtual ~IAnimationCommand() = default;

    virtual void Execute(Engine::Animator& animator) const = 0;
};

/// A command about one state or parameter.
class AnimatorCommand : public IAnimationCommand {
public:
    explicit AnimatorCommand(Engine::AnimatorId animationHash) : _animationHash(animationHash) {}

    Engine::AnimatorId AnimationHash() const { return _animationHash; }

private:
    Engine::AnimatorId _animationHash;
};

/// Plays a state from its start.
class PlayAnimationCommand final : public AnimatorCommand {
public:
    explicit PlayAnimationCommand(Engine::AnimatorId state, int layer = 0)
        : AnimatorCommand(state), _layer(layer) {}

    void Execute(Engine::Animator& animator) const override;

private:
    int _layer;
};

/// Plays a state from a random point. A listed layer that already shows it keeps its phase.
class PlayRandomAnimationCommand final : public AnimatorCommand {
public:
    explicit PlayRandomAnimationCommand(Engine::AnimatorId state, std::vector<int> layers = {})
        : AnimatorCommand(state), _layers(std::move(layers)) {}

    void Execute(Engine::Animator& animator) const override;

private:
    std::vector<int> _layers;
};

class SetBoolAnimationCommand final : public AnimatorCommand {
public:
    /// A template, so that a lambda cannot be taken for `true`.
    SetBoolAnimationCommand(Engine::AnimatorId parameter, std::same_as<bool> auto value)
        : AnimatorCommand(parameter), _predicate([value] { return value; }) {}
    /// `predicate` is asked at each execution.
    SetBoolAnimationCommand(Engine::AnimatorId parameter, std::function<bool()> predicate)
        : AnimatorCommand(parameter), _predicate(std::move(predicate)) {}

    void Execute(Engine::Animator& animator) const override;

private:
    std::function<bool()> _predicate;
};

class SetFloatAnimatorCommand final : public AnimatorCommand {
public:
    SetFloatAnimatorCommand(Engine::AnimatorId parameter, float value)
        : AnimatorCommand(parameter), _value(value) {}

    void Execute(Engine::Animator& animator) const override;

private:
    float _value;
};

class SetTriggerAnimationCommand final : public AnimatorCommand {
public:
    using AnimatorCommand::AnimatorCommand;

    void Execute(Engine::Animator& animator) const override;
};

/// Runs its commands in order.
class CompositeAnimatorCommand final : public IAnimationCommand {
public:
    template <std::derived_from<IAnimationCommand>... Commands>
    explicit CompositeAnimatorCommand(Commands... commands) {
        (Add(std::move(commands)), ...);
    }

    template <std::derived_from<IAnimationCommand> Command>
    void Add(Command command) {
        _commands.push_back(std::make_shared<Command>(std::move(command)));
    }

    void Execute(Engine::Animator& animator) const override;
    /// Empties it.
    void Dispose() { _commands.clear(); }

private:
    std::vector<std::shared_ptr<const IAnimationCommand>> _commands;
};

}  // namespace Game
