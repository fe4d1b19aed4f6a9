/*
 * Switches a mark between its locked and unlocked looks, at once or with an animation.
 * UnlockAnimated leaves scale and alpha changed until its sequence has run, and SetUnlocked puts
 * both back.
 */
#include "ui/feedback/lock_unlock_item_view.h"

#include "engine/canvas/image.h"
#include "engine/scene/tweens.h"

namespace Game {

void LockUnlockItemView::Describe(Engine::Fields& fields) {
    fields.Required("lockedPresentation", _lockedPresentation);
    fields.Required("unlockedPresentation", _unlockedPresentation);
}

void LockUnlockItemView::SetUnlocked(bool isUnlocked) {
    _lockedPresentation->SetActive(!isUnlocked);
    _unlockedPresentation->SetActive(isUnlocked);
    // A stamp may have been cut short.
    _unlockedPresentation->GetTransform().SetLocalScale(Vec3::One);
    _unlockedPresentation->RequireComponent<Engine::Image>().SetAlpha(1.0f);
}

Engine::Sequence LockUnlockItemView::UnlockAnimated() {
    Engine::Transform& mark = _unlockedPresentation->GetTransform();
    auto& image = _unlockedPresentation->RequireComponent<Engine::Image>();
    // The start values are set right away, before the sequence plays. From 1.8 the mark shrinks to
    // 0.75 while it fades in, then settles at 1.
    mark.SetLocalScale(Vec3::One * 1.8f);
    image.SetAlpha(0.0f);
    // The locked look is not switched off here; it stays beneath the mark.
    return Engine::Sequence(*this)
        .AppendCallback([this] { _unlockedPresentation->SetActive(true); })
        .Append(Engine::Tweens::Scale(mark, 0.75f, 0.2f))
        .Join(Engine::Tweens::Fade(image, 1.0f, 0.2f))
        .Append(Engine::Tweens::Scale(mark, 1.0f, 0.1f));
}

}  // namespace Game
