#pragma once

#include "flow/ad_rewards/unlock_new_progression_item_reward.h"
#include "flow/unlock/new_item_unlocker.h"
#include "flow/unlock/unlock_item_controller.h"
#include "ui/framework/screen_factory.h"
#include "ui/screens/result/unlock_skin_screen_data.h"
#include "ui/screens/result/unlock_skin_screen_view.h"

namespace Game {

/// Fills the picture of the skin that wins are earning. A full one is offered for an ad; otherwise
/// the window hands on by itself.
class UnlockSkinScreenPresenter final
    : public WindowScreenPresenter<UnlockSkinScreenData, UnlockSkinScreenView> {
public:
    UnlockSkinScreenPresenter(const ScreenContext& context, UnlockNewProgressionItemReward& reward,
                              NewItemUnlocker& newItemUnlocker,
                              UnlockItemController& itemController)
        : WindowScreenPresenter(context),
          _reward(reward),
          _newItemUnlocker(newItemUnlocker),
          _itemController(itemController) {}

private:
    /// Seconds by which the next window cuts the animation short.
    static constexpr float ANIMATION_OFFSET = 0.5f;

    void OpenInternal() override;
    void CloseInternal() override;
    void ItemUnlockerEnteredCallback();
    void RewardGotCallback();
    Engine::Task MakeOffer();
    Engine::Task LeaveUnasked();
    Engine::Task PlayAnimation();
    void HideButtons();

    UnlockNewProgressionItemReward& _reward;
    NewItemUnlocker& _newItemUnlocker;
    UnlockItemController& _itemController;
    Engine::Task _offer;
};

using UnlockSkinScreenFactory =
    ScreenPresenterFactory<UnlockSkinScreenData, UnlockSkinScreenPresenter, UnlockSkinScreenView>;

}  // namespace Game
