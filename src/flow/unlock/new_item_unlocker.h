#pragma once

#include "engine/core/signal.h"

namespace Game {

class IGameModProvider;
class UnlockItemController;
class UnlockNewProgressionItemReward;

/// The gate of the step after a result in which an earned skin is offered. The step ends by itself
/// when the skin's ad does, watched or not.
class NewItemUnlocker final : public Engine::Owner {
public:
    NewItemUnlocker(UnlockItemController& unlockItemController,
                    UnlockNewProgressionItemReward& adReward, const IGameModProvider& modProvider);

    /// Whether the player's role has a skin left to earn. Also turns the controller to that role.
    bool CanEnter(bool levelJustPassed);
    void Enter() { OnEntered(); }
    void Exit() { OnExited(); }
    void Dispose() { _subscriptions.Clear(); }

    Engine::Signal<> OnEntered;
    Engine::Signal<> OnExited;

private:
    UnlockItemController& _unlockItemController;
    const IGameModProvider& _modProvider;
    Engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
