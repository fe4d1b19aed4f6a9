/*
 * Gives the result presenters typed access to the parts of their windows. ResultScreenView
 * describes what the windows share, and each outcome has a class of its own derived from it. Only
 * the victory view adds fields: the multiplier bar and a second set of points for flying coins.
 * Accessors dereference handles directly, so Describe must have filled them first.
 */
#pragma once

#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/plain_button.h"
#include "flow/currency/currency_reward_points.h"
#include "ui/controls/ads_button.h"
#include "ui/framework/screen_view.h"
#include "ui/results/coins_multipliers_view.h"
#include "ui/results/game_result_reward_view.h"
#include "ui/widgets/consumable_counter_view.h"
#include "ui/widgets/haptic_click_view.h"

namespace Game {

// Left open for derivation, unlike the other views here, because presenters work through this type
// whichever window is open.
class ResultScreenView : public ScreenView {
public:
    void Describe(Engine::Fields& fields) override {
        ScreenView::Describe(fields);
        fields.Required("footer", _footer);
        fields.Required("menuButton", _menuButton);
        fields.Required("resultRewardView", _resultRewardView);
        // The two lists are described without Required, unlike the single parts. Their users take
        // the whole list, to register on opening and to unregister on closing.
        fields("consumableViews", _consumableViews);
        fields.Required("noThanksCoinsAnimationPoints", _noThanksCoinsAnimationPoints);
        fields.Required("canvasGroup", _canvasGroup);
        fields.Required("rewardButton", _rewardButton);
        fields("hapticClickViews", _hapticClickViews);
    }

    /// Holds the buttons.
    Engine::SceneObject& Footer() const { return *_footer; }
    Engine::PlainButton& MenuButton() const { return *_menuButton; }
    GameResultRewardView& ResultRewardView() const { return *_resultRewardView; }
    // Returned by reference, so registering and unregistering go over the same list without a
    // copy.
    const std::vector<Engine::Handle<ConsumableCounterView>>& ConsumableViews() const {
        return _consumableViews;
    }
    // Used when the menu button pays the counted coins. The coins of the victory offer use
    // MultiplyCoinsAnimationPoints instead.
    CurrencyRewardPoints& NoThanksCoinsAnimationPoints() const {
        return *_noThanksCoinsAnimationPoints;
    }
    // The canvas group is the window's single input lock: the presenter turns its interactable
    // state off and on.
    Engine::CanvasGroup& CanvasGroup() const { return *_canvasGroup; }
    AdsButton& RewardButton() const { return *_rewardButton; }
    const std::vector<Engine::Handle<HapticClickView>>& HapticClickViews() const {
        return _hapticClickViews;
    }

private:
    Engine::Handle<Engine::SceneObject> _footer;
    Engine::Handle<Engine::PlainButton> _menuButton;
    Engine::Handle<GameResultRewardView> _resultRewardView;
    std::vector<Engine::Handle<ConsumableCounterView>> _consumableViews;
    Engine::Handle<CurrencyRewardPoints> _noThanksCoinsAnimationPoints;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Engine::Handle<AdsButton> _rewardButton;
    std::vector<Engine::Handle<HapticClickView>> _hapticClickViews;
};

// A screen's pool is found by the class of its view.
class DefeatScreenView final : public ResultScreenView {};
// Empty, but it must stay a separate type from DefeatScreenView for the lookup described above.
class TimeIsUpScreenView final : public ResultScreenView {};

class VictoryScreenView final : public ResultScreenView {
public:
    // Calls the ResultScreenView version, which in turn calls that of ScreenView, so the fields of
    // all three levels are described.
    void Describe(Engine::Fields& fields) override {
        ResultScreenView::Describe(fields);
        fields.Required("coinsMultipliersView", _coinsMultipliersView);
        fields.Required("multiplyCoinsAnimationPoints", _multiplyCoinsAnimationPoints);
    }

    CoinsMultipliersView& MultipliersView() const { return *_coinsMultipliersView; }
    CurrencyRewardPoints& MultiplyCoinsAnimationPoints() const {
        return *_multiplyCoinsAnimationPoints;
    }

private:
    Engine::Handle<CoinsMultipliersView> _coinsMultipliersView;
    Engine::Handle<CurrencyRewardPoints> _multiplyCoinsAnimationPoints;
};

}  // namespace Game
