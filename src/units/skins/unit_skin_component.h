#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator_id.h"
#include "engine/animation/humanoid_bone.h"
#include "units/skins/skin_type.h"
#include "units/views/unit_component.h"

namespace Game {

class IAnimationCommand;
class SkinView;

/// Holds a unit's skin views under its own object, one of each type, and shows the selected one.
class UnitSkinComponent final : public UnitComponent {
public:
    void Initialize() override;

    /// Throws if a view of that type is there already.
    void InstallSkinView(SkinType type, SkinView& view);
    /// Without a view of that type, nothing is shown.
    void SwitchSkin(SkinType type);
    /// Null if there is none of that type. If it was selected, the earliest other one takes over.
    SkinView* UninstallSkinView(SkinType type);

    SkinType SelectedSkinType() const { return _selectedSkinType; }
    /// Null while nothing is shown.
    SkinView* SelectedView() const { return Find(_selectedSkinType); }
    /// The selected view's; without one, this object.
    Engine::Transform& CameraFollow() const;
    /// Of the view that is shown or was shown last; null if that has no such joint. Throws if none
    /// has been shown.
    Engine::Transform* GetBone(Engine::HumanoidBone bone) const;

    // For the selected view.
    bool UseScanner() const;
    void PlayAnimation(const IAnimationCommand& command);
    float GetEventTime(std::string_view eventName) const;
    float GetFloat(Engine::AnimatorId parameter) const;

    // For every view.
    void Freeze();
    void Unfreeze();
    void SetScannerActive(bool isActive);
    void SetTongueActive(bool isActive);
    void RotateTongueTo(Vec3 target);
    void RotateTongueBack();

private:
    struct Installed {
        SkinType type;
        Engine::Handle<SkinView> view;
    };

    SkinView* Find(SkinType type) const;

    std::vector<Installed> _skinViews;  ///< In order of installation.
    SkinType _selectedSkinType = SkinType::None;
    SkinType _lastShownType = SkinType::None;
};

}  // namespace Game
