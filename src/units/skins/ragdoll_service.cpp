/*
 * Switches a skin between animation and physics. The presenter saves the pose of the parts when it
 * is made, hands them to physics on enabling, and on disabling takes them back. The service keeps
 * one presenter for each unit and skin, so a skin must be registered while it still stands in the
 * pose to return to.
 */
#include "units/skins/ragdoll_service.h"

#include "engine/animation/animator.h"
#include "foundation/logging/log_service.h"
#include "units/skins/ragdoll_view.h"

namespace Game {

RagdollPresenter::RagdollPresenter(RagdollView& view, ILogService& logService)
    : _view(view), _logService(logService) {
    for (Engine::Transform* part : view.Parts()) {
        _poses.push_back({part, part->LocalPosition(), part->LocalRotation()});
    }
}

void RagdollPresenter::Enable() {
    if (std::exchange(_isEnabled, true)) {
        return;
    }
    _view->GetAnimator().SetEnabled(false);
    _view->SetKinematic(false);
    _view->SetColliderActive(true);
}

void RagdollPresenter::Disable() {
    if (!std::exchange(_isEnabled, false)) {
        return;
    }
    // The parts become kinematic before the pose is written, and the animator starts last, so
    // neither physics nor animation works against the restore.
    _view->SetKinematic(true);
    _view->SetColliderActive(false);
    for (const SavedPose& pose : _poses) {
        pose.part->SetLocalPosition(pose.localPosition);
        pose.part->SetLocalRotation(pose.localRotation);
    }
    _view->GetAnimator().SetEnabled(true);
}

void RagdollPresenter::Push(Vec3 force) {
    if (_isEnabled) {
        _view->Push(force);
    } else {
        _logService.Log("Ragdoll is not enabled!", LogType::Warning);
    }
}

void RagdollService::Register(UnitId unitId, SkinType skinType, RagdollView& view) {
    auto& presenters = _ragdollUnitMap[unitId];
    // Without this, try_emplace would keep an old presenter with its old pose. Replacing it
    // invalidates a pointer that TryGetPresenter gave out.
    presenters.erase(skinType);
    presenters.try_emplace(skinType, view, _logService);
}

RagdollPresenter* RagdollService::TryGetPresenter(UnitId unitId, SkinType skinType) {
    const auto unit = _ragdollUnitMap.find(unitId);
    if (unit == _ragdollUnitMap.end()) {
        return nullptr;
    }
    const auto found = unit->second.find(skinType);
    return found != unit->second.end() ? &found->second : nullptr;
}

void RagdollService::UnRegister(UnitId unitId) {
    // An unknown unit gets an empty entry here, which is erased again below.
    for (auto& [skinType, presenter] : _ragdollUnitMap[unitId]) {
        presenter.Disable();
    }
    _ragdollUnitMap.erase(unitId);
}

}  // namespace Game
