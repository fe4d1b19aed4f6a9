#pragma once

#include <vector>

#include "engine/render/cameras/camera_rig.h"
#include "engine/scene/scene_object.h"
#include "flow/cameras/camera_name.h"

namespace Game {

/// Gives a camera rig the name by which the game switches to it.
class VirtualCamera final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    CameraName Name() const { return _name; }
    /// The rig that content names, or else the one on this object.
    Engine::CameraRig& Camera() const;

private:
    CameraName _name = CameraName::Menu;
    Engine::Handle<Engine::CameraRig> _camera;
};

/// The main scene's named cameras.
class CamerasHolder final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    int Count() const { return int(_cameras.size()); }
    VirtualCamera& operator[](int index) const { return *_cameras.at(std::size_t(index)); }
    /// The first of that name, or null.
    VirtualCamera* Find(CameraName name) const;

private:
    std::vector<Engine::Handle<VirtualCamera>> _cameras;
};

}  // namespace Game
