/*
 * Controls the look of one model: its materials, frozen state, outline, scanner and tongue.
 * Materials set through SetMaterials are cached for each renderer, and freezing covers them with
 * ice until unfreezing puts the cached ones back. Outline, scanner and tongue are optional, and
 * calls for one that is absent do nothing.
 */
#include "units/skins/skin_view.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/render/outline.h"
#include "engine/render/renderer.h"
#include "gameplay/feedback/scanner.h"
#include "units/skins/tongue.h"

namespace Game {
namespace {

constexpr float FREEZE_ANIMATOR_SPEED = 0.0f;
constexpr float UNFREEZE_ANIMATOR_SPEED = 1.0f;

}  // namespace

void SkinView::Describe(Engine::Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("cameraFollow", _cameraFollow);
    fields("renderers", _renderers);
    fields("iceMaterial", _iceMaterial);
    fields("iceBlock", _iceBlock);
    fields("outline", _outline);
    fields("scanner", _scanner);
    fields("tongue", _tongue);
}

void SkinView::Initialize() {
    Unfreeze();
    // The cache is emptied after unfreezing, because SetFrozen restores the materials from it.
    _cachedMaterials.clear();
    SetOutlineActive(false);
    SetScannerActive(false);
    if (_tongue) {
        _tongue->Reset();
    }
    _cameraFollow->SetLocalRotation(Quat::Identity);
}

Engine::Animator& SkinView::ActiveAnimator() const {
    return TongueIsActive() ? _tongue->GetAnimator() : *_animator;
}

Engine::Transform* SkinView::GetBone(Engine::HumanoidBone bone) const {
    return _animator->GetBone(bone);
}

bool SkinView::TongueIsActive() const {
    return _tongue && _tongue->GetObject().IsActiveSelf();
}

void SkinView::SetMaterials(int rendererIndex, const Materials& collection) {
    const auto index = std::size_t(rendererIndex);
    // A negative index turns into a huge unsigned one, so this test catches it too.
    if (index >= _renderers.size()) {
        throw std::out_of_range(
            Engine::Format("{0} has no renderer {1}", GetObject().Name(), rendererIndex));
    }
    Materials materials = _renderers[index]->Materials();
    // Spare slots keep what they had and spare materials are dropped: two materials for three
    // slots change the first two.
    std::copy_n(collection.begin(), std::min(collection.size(), materials.size()),
                materials.begin());
    _renderers[index]->SetMaterials(materials);
    _cachedMaterials[index] = std::move(materials);
}

void SkinView::SetFrozen(bool isFrozen) {
    // Unfreezing sets speed 1, whatever the speed was before.
    _animator->SetSpeed(isFrozen ? FREEZE_ANIMATOR_SPEED : UNFREEZE_ANIMATOR_SPEED);
    // A renderer with three cached materials gets the ice material three times. One that
    // SetMaterials never handled is not in the cache and keeps its look. Without an ice material
    // the cached ones are set again.
    for (const auto& [index, materials] : _cachedMaterials) {
        _renderers[index]->SetMaterials(
            isFrozen && _iceMaterial ? Materials(materials.size(), _iceMaterial) : materials);
    }
    if (_iceBlock) {
        _iceBlock->SetActive(isFrozen);
    }
}

void SkinView::SetOutlineActive(bool value) {
    if (_outline) {
        _outline->SetEnabled(value);
    }
}

void SkinView::SetScannerActive(bool value) {
    if (!_scanner) {
        return;
    }
    if (value) {
        _scanner->Activate();
    } else {
        _scanner->Deactivate();
    }
}

void SkinView::SetTongueActive(bool value) {
    // Asking for the state that is already shown does not run Show or Hide again.
    if (!_tongue || value == _tongue->IsShown()) {
        return;
    }
    if (value) {
        _tongue->Show();
    } else {
        _tongue->Hide();
    }
}

void SkinView::RotateTongueTo(Vec3 target) {
    if (TongueIsActive()) {
        _tongue->RotateTo(target);
    }
}

void SkinView::RotateTongueBack() {
    if (TongueIsActive()) {
        _tongue->RotateBack();
    }
}

}  // namespace Game
