/*
 * Binds the parts of the skin offer and hands them to its presenter as references, which are valid
 * once Describe has filled the handles.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/controls/plain_button.h"
#include "flow/unlock/unlock_item_view.h"
#include "ui/controls/ads_button.h"
#include "ui/framework/screen_view.h"

namespace Game {

class UnlockSkinScreenView final : public ScreenView {
public:
    // Every part is required, including the two buttons and the text that the presenter hides for
    // part of the time: they are switched on and off, never absent.
    void Describe(Engine::Fields& fields) override {
        ScreenView::Describe(fields);
        fields.Required("animator", _animator);
        fields.Required("claimButton", _claimButton);
        fields.Required("noThanksButton", _noThanksButton);
        fields.Required("unlockSkinView", _unlockSkinView);
        fields.Required("progressionText", _progressionText);
        fields.Required("background", _background);
    }

    // The prefix on the return type keeps it apart from this method, which has the same name.
    Engine::Animator& Animator() const { return *_animator; }
    AdsButton& ClaimButton() const { return *_claimButton; }
    Engine::PlainButton& NoThanksButton() const { return *_noThanksButton; }
    UnlockItemView& UnlockSkinView() const { return *_unlockSkinView; }
    Engine::SceneObject& ProgressionText() const { return *_progressionText; }
    // Turned on at opening and off when the leaving animation begins.
    Engine::SceneObject& Background() const { return *_background; }

private:
    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<AdsButton> _claimButton;
    Engine::Handle<Engine::PlainButton> _noThanksButton;
    Engine::Handle<UnlockItemView> _unlockSkinView;
    Engine::Handle<Engine::SceneObject> _progressionText;
    Engine::Handle<Engine::SceneObject> _background;
};

}  // namespace Game
