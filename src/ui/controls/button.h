#pragma once

#include <functional>
#include <utility>

#include "engine/animation/animator_id.h"
#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/scene/scene_object.h"
#include "flow/haptics/vibrations_service.h"

namespace Engine {
class Animator;
class CanvasGroup;
}  // namespace Engine

namespace Game {

enum class ButtonState { Idle, Pressed };

namespace ButtonAnimatorHash {
inline constexpr Engine::AnimatorId Up = "Up";
inline constexpr Engine::AnimatorId Down = "Down";
inline constexpr Engine::AnimatorId Idle = "Idle";
inline constexpr Engine::AnimatorId Disabled = "Disabled";
}  // namespace ButtonAnimatorHash

/// The game's animated button. It clicks on release, with a light vibration, and ignores touches
/// inside a group that is not interactable.
class Button : public Engine::Component,
               public Engine::IPointerDownHandler,
               public Engine::IPointerUpHandler,
               public Engine::IPointerExitHandler {
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(IVibrationsService& vibrationsService);

    /// Replaces the handler; an empty one removes it.
    void SetClickHandler(std::function<void()> clickAction) {
        _clickAction = std::move(clickAction);
    }

    /// Dims it and lets touches pass through.
    void Lock();
    void Unlock();
    bool IsLocked() const;
    /// These two change only its look.
    void Activate();
    void Deactivate();

    void OnEnable() override;
    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerUp(const Engine::PointerEvent&) override;
    void OnPointerExit(const Engine::PointerEvent&) override { Release(); }

private:
    /// False if it was not pressed.
    bool Release();

    float _lockedAlpha = 0.3f;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Engine::Handle<Engine::Animator> _animator;

    ButtonState _state = ButtonState::Idle;
    std::function<void()> _clickAction;
    IVibrationsService* _vibrationsService = nullptr;
};

/// A button with a marker that says that something is waiting behind it.
class ButtonWithIndicator final : public Button {
public:
    void Describe(Engine::Fields& fields) override;
    void ShowAvailabilityIndicator(bool isAvailable);

private:
    Engine::Handle<Engine::SceneObject> _availabilityIndicator;
};

}  // namespace Game
