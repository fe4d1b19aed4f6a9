/*
 * Splits a reward into icons that fly to a counter, and pays each icon's share through a callback.
 * CreateItems fills the list, SendCurrency joins the icons' flights into one sequence, and landing
 * destroys an icon and pays its share. Landing, a kill, a quit and a pause all pay through the
 * same step, whose flag on each item keeps a share from being paid twice. The list must not change
 * during a flight, because the flights refer to their items by index.
 */
#include "flow/currency/currency_reward_sender.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/scene/tweens.h"

namespace Game {

using namespace Engine::Tweens;

CurrencyRewardSender::CurrencyRewardSender() {
    Engine::Application::Get().OnQuit.Subscribe(this, &CurrencyRewardSender::Settle);
    Engine::Application::Get().OnPause.Subscribe(this, &CurrencyRewardSender::PauseHandler);
}

void CurrencyRewardSender::SetAnimationPoints(const CurrencyRewardPoints& points) {
    SetAnimationPoints(*points.startPoint, *points.targetPoint, *points.rootTransform);
}

void CurrencyRewardSender::SetAnimationPoints(Engine::Transform& startPoint,
                                              Engine::Transform& targetPoint,
                                              Engine::Transform& container) {
    _startPoint = startPoint;
    _targetPoint = targetPoint;
    _rootTransform = container;
}

void CurrencyRewardSender::CreateItems(int rewardValue, int itemsCount) {
    if (_isAlreadySent) {
        return;
    }
    // The remainder gets an icon of its own, so the default takes one off the configured number.
    // With 8 configured, 100 becomes seven icons of 14 and a last one of 2. With 1 configured the
    // loop never runs, so nothing is divided by zero and the single icon carries the whole reward.
    if (itemsCount == DefaultItemsCount) {
        itemsCount = _animationConfig->itemsCount - 1;
    }
    int remainder = rewardValue;
    for (int i = 0; i < itemsCount; ++i) {
        CreateItem(rewardValue / itemsCount);
        remainder -= rewardValue / itemsCount;
    }
    CreateItem(remainder);
}

void CurrencyRewardSender::SendCurrency(std::function<void(int)> applyRewardAction,
                                        std::function<void()> finishCallback) {
    if (std::exchange(_isAlreadySent, true)) {
        return;
    }
    _applyRewardAction = std::move(applyRewardAction);

    Engine::Sequence flight(*this);
    for (std::size_t i = 0; i < _sendableItems.size(); ++i) {
        flight.Join(Fly(i));
    }
    // The finish callback may start the next flight, which the end of this one must leave alone.
    const auto hasLanded = std::make_shared<bool>(false);
    flight.OnComplete([this, hasLanded, finish = std::move(finishCallback)] {
        *hasLanded = true;
        // The sender has to be idle before the callback runs, or a reward started from there would
        // be ignored.
        EndFlight();
        if (finish) {
            finish();
        }
    });
    flight.OnKill([this, hasLanded] {
        if (!*hasLanded) {
            EndFlight();
        }
    });
    _flight = flight;
}

void CurrencyRewardSender::Settle() {
    _flight.Kill();
}

void CurrencyRewardSender::CreateItem(int rewardValue) {
    Engine::SceneObject& icon = _animationConfig->prefab.Instantiate(_rootTransform.Get());
    Engine::Transform& transform = icon.GetTransform();
    transform.SetPosition(_startPoint->Position());
    if (auto* rect = icon.GetComponent<Engine::RectTransform>()) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Engine::Random::InsideUnitCircle() *
                                                                 _animationConfig->spawnRadius);
    }
    transform.SetLocalScale(Vec3::Zero);
    _sendableItems.push_back({transform, rewardValue});
}

Engine::Tween CurrencyRewardSender::Fly(std::size_t index) {
    const CurrencySenderAnimationConfig& config = *_animationConfig;
    Engine::Transform& icon = *_sendableItems[index].ObjectTransform;
    return Engine::Sequence(*this)
        .AppendInterval(float(index) * config.delayBetweenSpawns)
        .Append(Scale(icon, config.targetStartScale, config.startScaleDuration)
                    .SetEase(config.startScaleCurve))
        .Append(Move(icon, _targetPoint->Position(), config.flightDuration)
                    .SetEase(config.flightMoveCurve))
        .Join(Spin(icon))
        .Join(Scale(icon, config.targetFlightScale, config.flightDuration)
                  .SetEase(config.flightScaleCurve))
        .AppendCallback([this, index] { Land(index); });
}

Engine::Tween CurrencyRewardSender::Spin(Engine::Transform& icon) const {
    const CurrencySenderAnimationConfig& config = *_animationConfig;
    const float turnDuration = config.flightRotationTurnDuration > 0.0f
                                   ? config.flightRotationTurnDuration
                                   : config.flightDuration;
    // A flight of 1 s with turns of 0.3 s gives 3.33, hence 3 turns. A turn much longer than the
    // flight rounds to 0, which is raised to 1 below.
    const int turns =
        turnDuration > 0.0f ? int(std::nearbyint(config.flightDuration / turnDuration)) : 1;
    return Engine::Tweens::Spin(icon, Vec3::Forward, 360.0f, turnDuration)
        .SetEase(config.flightRotationCurve)
        .SetLoops(std::max(turns, 1));
}

void CurrencyRewardSender::Land(std::size_t index) {
    if (const auto icon = std::exchange(_sendableItems[index].ObjectTransform, nullptr)) {
        icon->GetObject().Destroy();
    }
    Credit(index);
}

void CurrencyRewardSender::Credit(std::size_t index) {
    SendableItemInfo& item = _sendableItems[index];
    // Marked before the callback runs, so a callback that settles the flight cannot have this
    // share paid again.
    if (std::exchange(item.IsCompleted, true)) {
        return;
    }
    if (const auto apply = _applyRewardAction) {  // A copy, since it may end the flight.
        apply(item.RewardValue);
    }
}

void CurrencyRewardSender::PauseHandler(bool isPaused) {
    // Before sending there is no callback, and crediting would mark shares as paid with nothing
    // paid. During a flight the icons stay, and landing later only removes them.
    if (!isPaused || !_isAlreadySent) {
        return;
    }
    for (std::size_t i = 0; i < _sendableItems.size(); ++i) {
        Credit(i);
    }
}

void CurrencyRewardSender::EndFlight() {
    // Shares are paid while the list and the callback still exist. The sender turns idle last, so
    // items that a callback tries to create meanwhile are refused, not cleared with the rest.
    for (std::size_t i = 0; i < _sendableItems.size(); ++i) {
        Land(i);
    }
    _sendableItems.clear();
    _applyRewardAction = {};
    _isAlreadySent = false;
}

}  // namespace Game
