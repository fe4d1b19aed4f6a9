#pragma once

#include <functional>
#include <vector>

#include "engine/core/tween.h"
#include "flow/currency/currency_reward_points.h"
#include "flow/currency/currency_sender_animation_config.h"

namespace Game {

/// Pays a reward visibly: icons fly to a counter, and each credits its share as it lands. Set the
/// config and the points, create the items, then send them.
///
/// Every share is credited exactly once. If the flight is killed or the game quits, what is unpaid
/// is credited at once and the sender is idle again; only the finish callback is left out. It is
/// also credited when the game loses the foreground, since the system may end it there unasked.
class CurrencyRewardSender final : public Engine::Owner {
public:
    /// As many icons in all as the config says.
    static constexpr int DefaultItemsCount = -1;

    CurrencyRewardSender();

    /// `config` must outlive the flight.
    void SetConfig(const CurrencySenderAnimationConfig& config) { _animationConfig = &config; }
    void SetAnimationPoints(const CurrencyRewardPoints& points);
    void SetAnimationPoints(Engine::Transform& startPoint, Engine::Transform& targetPoint,
                            Engine::Transform& container);
    /// Makes `itemsCount` icons of equal shares, and one more for the remainder, which may be 0.
    /// Ignored during a flight.
    void CreateItems(int rewardValue, int itemsCount = DefaultItemsCount);
    /// Ignored during a flight. Either callback may be empty.
    void SendCurrency(std::function<void(int share)> applyRewardAction,
                      std::function<void()> finishCallback = {});

    bool IsSending() const { return _isAlreadySent; }
    /// Cuts a flight short. Call it before dropping a sender that may be in flight.
    void Settle();

private:
    struct SendableItemInfo {
        Engine::Handle<Engine::Transform> ObjectTransform;
        int RewardValue = 0;
        bool IsCompleted = false;  ///< Its share has been credited.
    };

    void CreateItem(int rewardValue);
    Engine::Tween Fly(std::size_t index);
    Engine::Tween Spin(Engine::Transform& icon) const;
    void Land(std::size_t index);
    void Credit(std::size_t index);
    void PauseHandler(bool isPaused);
    void EndFlight();

    const CurrencySenderAnimationConfig* _animationConfig = nullptr;
    Engine::Handle<Engine::Transform> _rootTransform;
    Engine::Handle<Engine::Transform> _startPoint;
    Engine::Handle<Engine::Transform> _targetPoint;

    std::vector<SendableItemInfo> _sendableItems;
    std::function<void(int)> _applyRewardAction;
    Engine::Tween _flight;
    bool _isAlreadySent = false;
};

}  // namespace Game
