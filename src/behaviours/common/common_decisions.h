// The questions that both roles ask. Each role has its own config class for them, so that a graph
// can admit only its own.
#pragma once

#include "behaviours/runtime/decision.h"
#include "engine/core/time.h"
#include "units/input/input_handler.h"
#include "units/input/input_listeners.h"
#include "units/input/input_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/sight/unit_field_of_view_service.h"

namespace Game {

/// It faces a dead end.
template <class TConfig>
class CanLookAroundDecision final : public Decision<TConfig> {
public:
    CanLookAroundDecision(UnitId unitId, const TConfig& config,
                          IUnitFieldOfViewService& fieldOfViewService,
                          IUnitRotationService& rotationService)
        : Decision<TConfig>(config),
          _unitId(unitId),
          _fieldOfViewService(fieldOfViewService),
          _rotationService(rotationService) {}

private:
    bool GetResult(float) override {
        // Turning the forward axis by the unit's rotation gives the direction that it faces.
        const Vec3 forward = _rotationService.GetRotation(_unitId) * Vec3::Forward;
        return _fieldOfViewService.IsCornered(_unitId, forward, _directionFilter);
    }

    const UnitId _unitId;
    IUnitFieldOfViewService& _fieldOfViewService;
    IUnitRotationService& _rotationService;
    // A member rather than a local, so each check passes the same filter object.
    RandomDirectionFilter _directionFilter;
};

// The role's config class is the base, so each role gets a distinct type with the same field.
template <class TRoleConfig>
struct TimeIsPassedDecisionConfig : TRoleConfig {
    float Time = 0.0f;  ///< Seconds.

    void Describe(Engine::Fields& fields) override {
        // Without this call the fields of the base, such as isReverse, would not be read.
        TRoleConfig::Describe(fields);
        fields("time", Time);
    }
};

/// Its time has passed since its transition was first tried.
template <class TConfig>
class TimeIsPassedDecision final : public Decision<TConfig> {
public:
    explicit TimeIsPassedDecision(const TConfig& config) : Decision<TConfig>(config) {}

    // Fixes the deadline: with a Time of 2, entered at 10, the answer is true from 12 on. Entering
    // again starts the wait anew.
    void Enter() override { _endTime = Engine::Time::Now() + this->_config.Time; }

private:
    // The bound is inclusive, so a Time of zero holds at once.
    bool GetResult(float) override { return _endTime <= Engine::Time::Now(); }

    float _endTime = 0.0f;
};

/// The stick is held.
template <class TConfig>
class InputIsDownDecision final : public Decision<TConfig> {
public:
    InputIsDownDecision(const TConfig& config, InputHandler& inputHandler)
        : Decision<TConfig>(config), _inputHandler(inputHandler) {}

private:
    // Asks for the present state, so it needs no Enter or Exit, unlike InputIsStoppedDecision,
    // which learns of the stick through events.
    bool GetResult(float) override { return _inputHandler.IsDown(); }

    InputHandler& _inputHandler;
};

/// The stick has been let go.
template <class TConfig>
class InputIsStoppedDecision final : public Decision<TConfig>, public IMoveListener {
public:
    InputIsStoppedDecision(const TConfig& config, IInputService& inputService)
        : Decision<TConfig>(config), _inputService(inputService) {}

    // The reset keeps a release noted during an earlier stay from answering for this one.
    void Enter() override {
        _isStopped = false;
        _inputService.Subscribe(*this, true);
    }
    // Pairs with Enter, so that OnMove is no longer called for a decision that is not in use.
    void Exit() override { _inputService.UnSubscribe(*this); }
    // Each event overwrites the answer, so pushing the stick again makes it false. This relies on
    // Normalized() giving zero for a zero input.
    void OnMove(Vec2 input) override { _isStopped = input.Normalized() == Vec2::Zero; }

private:
    bool GetResult(float) override { return _isStopped; }

    IInputService& _inputService;
    bool _isStopped = false;
};

}  // namespace Game
