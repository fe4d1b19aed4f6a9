#pragma once

#include <map>
#include <vector>

#include "engine/animation/humanoid_bone.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class Animator;
class Material;
class Outline;
class Renderer;
}  // namespace Engine

namespace Game {

class Scanner;
class Tongue;

/// The root of one pooled, rigged model of a unit: its body or its hands. The outline, the scanner,
/// the tongue and the block of ice are optional; requests for a missing one do nothing.
class SkinView : public Engine::Component {
public:
    using Materials = std::vector<Engine::Asset<Engine::Material>>;

    void Describe(Engine::Fields& fields) override;

    /// It has been taken from its pool: clears whatever the last unit left on it.
    void Initialize();

    /// Looking up and down pitches this, so first-person hands belong under it.
    Engine::Transform& CameraFollow() const { return *_cameraFollow; }
    Engine::Animator& GetAnimator() const { return *_animator; }
    /// The tongue's while that is out, and else the model's.
    Engine::Animator& ActiveAnimator() const;
    /// Null if the rig has no such joint.
    Engine::Transform* GetBone(Engine::HumanoidBone bone) const;
    bool UseOutline() const { return bool(_outline); }
    bool UseScanner() const { return bool(_scanner); }
    bool TongueIsActive() const;

    /// Replaces a renderer's first materials. Only renderers that have been through here turn to
    /// ice; an empty list will do for that.
    void SetMaterials(int rendererIndex, const Materials& collection);
    void Freeze() { SetFrozen(true); }
    void Unfreeze() { SetFrozen(false); }
    void SetOutlineActive(bool value);
    void SetScannerActive(bool value);
    void SetTongueActive(bool value);
    void RotateTongueTo(Vec3 target);
    void RotateTongueBack();

private:
    void SetFrozen(bool isFrozen);

    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<Engine::Transform> _cameraFollow;
    std::vector<Engine::Handle<Engine::Renderer>> _renderers;
    Engine::Asset<Engine::Material> _iceMaterial;
    Engine::Handle<Engine::SceneObject> _iceBlock;
    Engine::Handle<Engine::Outline> _outline;
    Engine::Handle<Scanner> _scanner;
    Engine::Handle<Tongue> _tongue;

    std::map<std::size_t, Materials> _cachedMaterials;  ///< By renderer: its look when not frozen.
};

}  // namespace Game
