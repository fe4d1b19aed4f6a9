/*
 * Stores the local pose and derives the world matrix, rotation and scale from it when they are
 * read. The local setters end in `SetLocalPose`, which marks the transform and its descendants
 * stale; the next world read brings the ancestors up to date before the transform itself. So a
 * stale transform never has a fresh descendant, and `Invalidate` relies on that. Re-parenting
 * relinks first, settles the pose, and only then tells the components.
 */
#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Under a parent squashed flat, no local scale gives the world scale; the old one stays.
float LocalFactor(float world, float parent, float old) {
    // A world scale of 6 under a parent scale of 2 gives 3.
    return std::abs(parent) > 1e-8f ? world / parent : old;
}

}  // namespace

void Transform::SetParent(Transform* parent) {
    if (parent == _parent) {
        return;
    }
    // These are read before `Link`, because afterwards they would be worked out under the new
    // parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3::One;
    Link(parent);
    SetPose(position, rotation);
    SetLocalScale({LocalFactor(scale.x, parentScale.x, _localScale.x),
                   LocalFactor(scale.y, parentScale.y, _localScale.y),
                   LocalFactor(scale.z, parentScale.z, _localScale.z)});
    AnnounceParent(true);
}

void Transform::SetParentKeepingLocalPose(Transform* parent) {
    if (parent != _parent) {
        Link(parent);
        AnnounceParent(false);
    }
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    // The index counts the list without this transform. With A, B, C, moving A to 2 gives B, C, A;
    // `SetAsLastSibling` passes 3, which is clamped to 2.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void Transform::SetLocalPosition(Vec3 position) {
    SetLocalPose(position, _localRotation, _localScale);
}

void Transform::SetLocalRotation(Quat rotation) {
    SetLocalPose(_localPosition, rotation, _localScale);
}

void Transform::SetLocalScale(Vec3 scale) {
    SetLocalPose(_localPosition, _localRotation, scale);
}

void Transform::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    if (position != _localPosition || rotation != _localRotation || scale != _localScale) {
        _localPosition = position;
        _localRotation = rotation;
        _localScale = scale;
        Invalidate();
    }
}

Quat Transform::Rotation() const {
    LocalToWorld();
    return _rotation;
}

Vec3 Transform::WorldScale() const {
    LocalToWorld();
    return _worldScale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Quat local = _parent ? _parent->Rotation().Inverse() * rotation : rotation;
    // A rotation that is read, turned and set again in every frame would slowly lose its length.
    const float square =
        local.x * local.x + local.y * local.y + local.z * local.z + local.w * local.w;
    // The tolerance lets a rotation that is near enough to unit length through unchanged; a
    // squared length of 1.0001 is normalized.
    SetLocalRotation(std::abs(square - 1.0f) > 1e-5f ? local.Normalized() : local);
}

// Neither step reads this transform's own world pose, so it stays stale after the first change and
// watchers hear of the two as one.
void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    if (const Vec3 direction = (target - Position()).Normalized(); direction != Vec3::Zero) {
        SetRotation(Quat::LookRotation(direction, up));
    }
}

const Mat4& Transform::LocalToWorld() const {
    if (_isStale) {
        _localToWorld = Mat4::Compose(_localPosition, _localRotation, _localScale);
        _rotation = _localRotation;
        _worldScale = _localScale;
        if (_parent) {
            // This call also refreshes the parent's `_rotation` and `_worldScale`, so it must come
            // before the two lines that read them directly.
            _localToWorld = _parent->LocalToWorld() * _localToWorld;
            _rotation = _parent->_rotation * _rotation;
            _worldScale = _parent->_worldScale * _worldScale;
        }
        _isStale = false;
        _isInverseStale = true;
        // Counts refreshes, not changes: ten moves between two reads raise it by one. `Version`
        // therefore refreshes before it answers.
        ++_version;
    }
    return _localToWorld;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Has to run before the flag is tested, since a refresh is what marks the inverse as out of
    // date.
    const Mat4& localToWorld = LocalToWorld();
    if (!_worldToLocal) {
        _worldToLocal = std::make_unique<Mat4>(localToWorld.Inverse());
    } else if (_isInverseStale) {
        *_worldToLocal = localToWorld.Inverse();
    }
    _isInverseStale = false;
    return _worldToLocal->TransformPoint(world);
}

std::uint32_t Transform::Version() const {
    LocalToWorld();
    return _version;
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : GetObject()._scene->_roots;
}

void Transform::Link(Transform* parent) {
    // `IsChildOf` is true for the transform itself, so it cannot be its own parent either. Nothing
    // has been changed yet when this throws.
    if (parent && parent->IsChildOf(*this)) {
        throw std::logic_error(GetObject().Path() + " cannot become its own descendant");
    }
    // The order matters. The scene is looked up while the old parent is still set, and stored
    // before the second `Siblings()`, which for a new root reads `_scene` to find the list of
    // roots. The first `Siblings()` needs the old parent, the second the new one.
    Scene& scene = GetObject().GetScene();
    std::erase(Siblings(), this);
    _parent = parent;
    GetObject()._scene = &scene;
    Siblings().push_back(this);
    Invalidate();
}

void Transform::AnnounceParent(bool keptWorldPose) {
    // Walks a copy of the list, so a callback may add components without upsetting the loop.
    // Activity is refreshed last, as the new ancestors may switch the object on or off.
    for (Component* component : GetObject().GetComponents<Component>()) {
        component->OnReparented(keptWorldPose);
    }
    GetObject().RefreshActivity();
}

void Transform::Invalidate() {
    // The descendants of a stale transform are all stale already.
    if (!_isStale) {
        _isStale = true;
        for (ITransformWatcher* watcher : _watchers) {
            watcher->OnTransformChanged();
        }
        for (Transform* child : _children) {
            child->Invalidate();
        }
    }
}

}  // namespace Engine
