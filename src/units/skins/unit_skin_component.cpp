/*
 * Keeps a list of installed views and two types: the one selected and the one last shown.
 * SwitchSkin hides every view and then activates the one that matches the selection, if it is
 * installed. Queries go to the selected view and fall back to a neutral answer without one, except
 * GetBone, which uses the last shown type and throws. Freezing, scanner and tongue calls go to all
 * views, hidden ones included.
 */
#include "units/skins/unit_skin_component.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "foundation/animation/animator_commands.h"
#include "units/skins/skin_view.h"

namespace Game {

void UnitSkinComponent::Initialize() {
    _skinViews.clear();
    _selectedSkinType = SkinType::None;
    _lastShownType = SkinType::None;
}

void UnitSkinComponent::InstallSkinView(SkinType type, SkinView& view) {
    if (Find(type)) {
        throw std::invalid_argument(Engine::Format("Skin [{0}] is installed already", type));
    }
    _skinViews.push_back({type, view});
    Engine::Transform& transform = view.GetTransform();
    transform.SetParent(&GetTransform());
    // Puts the view at this object's origin, unrotated, but passes its own scale back in so that
    // it is kept.
    transform.SetLocalPose(Vec3::Zero, Quat::Identity, transform.LocalScale());
    if (_selectedSkinType != SkinType::None) {  // Chosen while the views were loading.
        view.GetObject().SetActive(type == _selectedSkinType);
        _lastShownType = _selectedSkinType;
    }
}

void UnitSkinComponent::SwitchSkin(SkinType type) {
    // The new type is stored even if no view of it is installed yet; InstallSkinView then shows
    // that view when it arrives. Selecting the same type again changes nothing.
    if (std::exchange(_selectedSkinType, type) == type) {
        return;
    }
    for (const Installed& installed : _skinViews) {
        installed.view->GetObject().SetActive(false);
    }
    // With no view to show, the last shown type stays as it was, so GetBone still reaches the view
    // that has just been hidden.
    if (SkinView* view = SelectedView()) {
        view->GetObject().SetActive(true);
        _lastShownType = type;
    }
}

SkinView* UnitSkinComponent::UninstallSkinView(SkinType type) {
    SkinView* view = Find(type);
    if (!view) {
        return nullptr;
    }
    // Erased before the switch below, so that neither Find nor front() can come upon the view that
    // is leaving.
    std::erase_if(_skinViews,
                  [type](const Installed& installed) { return installed.type == type; });
    view->GetTransform().SetParent(nullptr);
    if (type == _selectedSkinType) {
        SwitchSkin(_skinViews.empty() ? SkinType::None : _skinViews.front().type);
    }
    return view;
}

Engine::Transform& UnitSkinComponent::CameraFollow() const {
    const SkinView* view = SelectedView();
    return view ? view->CameraFollow() : GetTransform();
}

Engine::Transform* UnitSkinComponent::GetBone(Engine::HumanoidBone bone) const {
    const SkinView* view = Find(_lastShownType);
    if (!view) {
        throw std::runtime_error("Skin not installed");
    }
    return view->GetBone(bone);
}

bool UnitSkinComponent::UseScanner() const {
    const SkinView* view = SelectedView();
    return view && view->UseScanner();
}

void UnitSkinComponent::PlayAnimation(const IAnimationCommand& command) {
    if (const SkinView* view = SelectedView()) {
        // Commands go to the tongue's animator while that is out, whereas GetEventTime and
        // GetFloat read the model's own.
        command.Execute(view->ActiveAnimator());
    }
}

float UnitSkinComponent::GetEventTime(std::string_view eventName) const {
    const SkinView* view = SelectedView();
    // An unknown event gives 0, just as a missing view does.
    return view ? view->GetAnimator().EventTime(eventName).value_or(0.0f) : 0.0f;
}

float UnitSkinComponent::GetFloat(Engine::AnimatorId parameter) const {
    const SkinView* view = SelectedView();
    return view ? view->GetAnimator().GetFloat(parameter) : 0.0f;
}

void UnitSkinComponent::Freeze() {
    for (const Installed& installed : _skinViews) {
        installed.view->Freeze();
    }
}

void UnitSkinComponent::Unfreeze() {
    for (const Installed& installed : _skinViews) {
        installed.view->Unfreeze();
    }
}

void UnitSkinComponent::SetScannerActive(bool isActive) {
    for (const Installed& installed : _skinViews) {
        installed.view->SetScannerActive(isActive);
    }
}

void UnitSkinComponent::SetTongueActive(bool isActive) {
    for (const Installed& installed : _skinViews) {
        installed.view->SetTongueActive(isActive);
    }
}

void UnitSkinComponent::RotateTongueTo(Vec3 target) {
    for (const Installed& installed : _skinViews) {
        installed.view->RotateTongueTo(target);
    }
}

void UnitSkinComponent::RotateTongueBack() {
    for (const Installed& installed : _skinViews) {
        installed.view->RotateTongueBack();
    }
}

SkinView* UnitSkinComponent::Find(SkinType type) const {
    const auto found = std::ranges::find(_skinViews, type, &Installed::type);
    return found != _skinViews.end() ? found->view.Get() : nullptr;
}

}  // namespace Game
