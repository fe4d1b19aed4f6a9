#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "flow/daily_rewards/daily_reward_load_model.h"
#include "ui/controls/button.h"

namespace Game {

/// One day of the calendar.
class DailyRewardItemView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Load(const DailyRewardLoadModel& model);
    void SwitchState(DailyRewardState state);
    void ShowClaimedAnimation();
    /// Hides the looks of every state, and locks the button.
    void ResetAll();

private:
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Text> _title;  ///< Its words are the template's.
    Engine::Handle<Engine::Text> _rewardValue;
    Engine::Handle<Engine::Text> _day;
    Engine::Handle<Button> _claimButton;
    Engine::Handle<Engine::SceneObject> _available;
    Engine::Handle<Engine::SceneObject> _notAvailable;
    Engine::Handle<Engine::SceneObject> _claimed;  ///< Has an animator with the state "Claim".
    Engine::Handle<Engine::SceneObject> _previousDayClaimed;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;  ///< Fades a day that is past.
};

}  // namespace Game
