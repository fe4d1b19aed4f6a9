/*
 * Plays what is seen and heard of a mall item once its repair is done. Every `Finish` here runs
 * the base one first, which takes the item off the player's tasks and announces the repair, and
 * then swaps materials, starts tweens or launches a coroutine. `Finish` does not wait for tweens
 * or coroutines, so listeners hear of the repair before the motion has ended.
 */
#include "gameplay/repair/items/mall_items.h"

#include "engine/animation/animator.h"
#include "engine/scene/tweens.h"

namespace Game {

namespace Tweens = Engine::Tweens;

namespace {

// The lambda holds its own copy of the material handle, because the tween goes on after this
// function has returned.
void Tint(Engine::Renderer& renderer, std::size_t slot, Color color, float duration) {
    const Engine::Asset<Engine::Material> material = renderer.OwnMaterial(slot);
    // The fade starts from the colour that the material has at this moment, so a caller that wants
    // another start must set it first, as the toy does.
    Engine::TweenValue(renderer, material->MainColor(), color, duration,
                       [material](Color value) { material->SetMainColor(value); });
}

}  // namespace

void AltarRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("cleanMaterial", _cleanMaterial);
    fields.Required("renderer", _renderer);
}

void AltarRepairItem::Finish() {
    RepairItem::Finish();
    _renderer->SetMaterial(_cleanMaterial);
}

void BottlesRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields("hideDuration", _hideDuration);
    fields.Required("itemToHide", _itemToHide);
}

void BottlesRepairItem::Finish() {
    RepairItem::Finish();
    // The bottles shrink to nothing before they are hidden, so they do not pop out of view. This
    // takes 0.3 unless the data sets `hideDuration`.
    ItemMotions::HideAfter(Tweens::Scale(*_itemToHide, 0.0f, _hideDuration), *_itemToHide);
}

void CashRegisterRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("movePart", _movePart);
}

void CashRegisterRepairItem::Finish() {
    RepairItem::Finish();
    // The effect waits until the drawer is out, after 0.35. Its callback captures `this`, which is
    // why the tween is given the item as its owner.
    Tweens::LocalMove(*_movePart, Tweens::Axis::Z, -0.7f, 0.35f)
        .SetEase(Engine::Ease::InSine)
        .SetOwner(*this)
        .OnComplete([this] { ShowOwnEffect(); });
}

void DoorEyesRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("door", _door);
}

void DoorEyesRepairItem::Finish() {
    RepairItem::Finish();
    // The shut pose is taken to be the door's zero local rotation, so a door must be set up that
    // way under its parent.
    Tweens::LocalRotate(*_door, Quat::Identity, 0.15f).SetEase(Engine::Ease::InSine);
}

void FolderRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("folder", _folder);
}

void FolderRepairItem::Finish() {
    RepairItem::Finish();
    ShowOwnEffect();
    // Both tweens start together: the folder is black after 0.4 and goes on shrinking until 1.0.
    Tint(*_folder, 0, Color::Black, 0.4f);
    Tweens::Scale(_folder->GetTransform(), 0.0f, 1.0f);
}

void LightJarRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("idleEffect", _idleEffect);
    fields.Required("items", _items);
}

void LightJarRepairItem::Finish() {
    RepairItem::Finish();
    _idleEffect->SetActive(false);
    ShowOwnEffect();
    LetLightsOut();
}

Engine::Task LightJarRepairItem::LetLightsOut() {
    Engine::Animator& animator = Own<Engine::Animator>();
    co_await ItemMotions::UseAndWait(*this, animator);
    // The animator is switched off after its state has played and before the scaling, so that it
    // cannot write to the items while the tweens do.
    animator.SetEnabled(false);
    for (const auto& item : _items) {
        Tweens::Scale(*item, 0.0f, 0.15f).SetEase(Engine::Ease::InSine);
    }
}

void ToyRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("renderer", _renderer);
    fields.Required("faceMaterial", _faceMaterial);
}

void ToyRepairItem::Finish() {
    RepairItem::Finish();
    constexpr std::size_t FaceSlot = 1;
    // The face goes into the slot before its colour is touched; the other way round, the dark
    // colour would go to the old material.
    _renderer->SetMaterial(_faceMaterial, FaceSlot);
    // A near-black start, from which the tint below brings the face up to white in 0.3.
    _renderer->OwnMaterial(FaceSlot)->SetMainColor(Rgba32{37, 35, 34, 255}.ToColor());
    Tint(*_renderer, FaceSlot, Color::White, 0.3f);
}

void WebRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("item", _item);
}

void WebRepairItem::Finish() {
    RepairItem::Finish();
    ShowOwnEffect();
    Sweep();
}

Engine::Task WebRepairItem::Sweep() {
    co_await ItemMotions::UseAndWait(*this, Own<Engine::Animator>());
    // The web stays visible until the wait is over, so its animation is seen to the end.
    _item->SetActive(false);
}

}  // namespace Game
