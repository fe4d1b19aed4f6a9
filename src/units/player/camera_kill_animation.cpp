/*
 * Drives a lens distortion from the player's attack events: a start eases the intensity from 0 to
 * -0.75, while an end or a cancel brings it back to 0 and then switches the effect off. Both
 * halves share _start, _animation and _lens, so each stops the tween that the other may have left
 * running before it sets its own.
 */
#include "units/player/camera_kill_animation.h"

#include "gameplay/post_processing/post_processor_service.h"
#include "units/attack/unit_attack_service.h"
#include "units/player/player_service.h"

namespace Game {
namespace {

constexpr float KICK_INTENSITY = -0.75f;
constexpr float KICK_DURATION = 0.17f;
constexpr float RETURN_DURATION = 0.04f;

}  // namespace

void CameraKillAnimation::Construct(IUnitAttackService& attackService,
                                    IPlayerService& playerService,
                                    IPostProcessorService& postProcessorService) {
    _playerService = &playerService;
    _postProcessorService = &postProcessorService;
    attackService.OnUnitAttackBegan.Subscribe(this, &CameraKillAnimation::UnitAttackBeganHandler);
    attackService.OnUnitAttackEnded.Subscribe(this, &CameraKillAnimation::UnitAttackEndedHandler);
    attackService.OnUnitAttackCancelled.Subscribe(this,
                                                  &CameraKillAnimation::UnitAttackEndedHandler);
    // After the removal PlayerId() no longer matches the unit, so a late end event would be
    // ignored and the distortion would stay on.
    playerService.OnPlayerPreRemoved.Subscribe(this, &CameraKillAnimation::TurnOff);
}

void CameraKillAnimation::UnitAttackBeganHandler(UnitId unitId) {
    if (unitId == _playerService->PlayerId()) {
        _start = StartAnimationWithDelayAsync();
    }
}

void CameraKillAnimation::UnitAttackEndedHandler(UnitId unitId) {
    if (unitId != _playerService->PlayerId()) {
        return;
    }
    StopAnimation();
    // Null if the start was cancelled during its wait or found no lens component; then there is
    // nothing to bring back.
    if (_lens) {
        _animation = Engine::TweenValue(*this, KICK_INTENSITY, 0.0f, RETURN_DURATION,
                                        [this](float value) { _lens->intensity = value; })
                         .SetEase(Engine::Ease::Linear)
                         .SetUnscaled()  // The end of a match may stop game time.
                         .OnComplete([this] { TurnOff(); });
    }
}

Engine::Task CameraKillAnimation::StartAnimationWithDelayAsync() {
    co_await Engine::NextFrame();
    // The return tween of the last attack may still be running, and its OnComplete would switch
    // off the effect begun here.
    _animation.Kill();
    _lens = _postProcessorService->TryGetVolumeComponent<Engine::LensDistortion>();
    if (_lens) {
        _lens->intensity = 0.0f;
        _lens->active = true;
        _animation =
            Engine::TweenValue(*this, 0.0f, KICK_INTENSITY, KICK_DURATION, [this](float value) {
                _lens->intensity = value;
            }).SetEase(Engine::Ease::OutSine);
    }
}

void CameraKillAnimation::StopAnimation() {
    _start.Cancel();
    _animation.Kill();
}

void CameraKillAnimation::TurnOff() {
    StopAnimation();
    if (_lens) {
        _lens->active = false;
        _lens = nullptr;
    }
}

}  // namespace Game
