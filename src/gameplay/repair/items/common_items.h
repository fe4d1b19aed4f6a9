// Repair items that fit anywhere.
#pragma once

#include "engine/core/curve.h"
#include "engine/render/renderer.h"
#include "gameplay/repair/repair_item.h"

namespace Game {

/// A crate that bursts and lets birds out.
class BoxRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;

    Engine::Handle<Engine::AudioSource> _brokenSource;
    Engine::Handle<Engine::AudioSource> _birdsSource;
};

/// A fallen camera that jumps back onto its stand.
class CameraRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;

    float _placeCameraDuration = 0.5f;
    float _placeCameraJumpHeight = 0.5f;
    Engine::Curve _placeCameraEase;
    Engine::Handle<Engine::Transform> _placeCameraPoint;
    Engine::Handle<Engine::Transform> _camera;
};

/// A computer whose screen comes back to life.
class ComputerRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void PlaySound() override;
    void Finish() override;

    Engine::Handle<Engine::SceneObject> _result;
};

/// A fuse box that hums and sparks until it is switched off.
class ElectricityRepairItem final : public RepairItem {
public:
    void Awake() override;

private:
    void Finish() override;
};

/// Paint that fades as the repair advances, and returns as it runs back.
class PaintRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void PlaySound() override;
    void Process(float progression) override;

    Engine::Handle<Engine::Renderer> _paint;
};

/// Plays its animation, and no more.
class AnimatedRepairItem final : public RepairItem {
private:
    void Finish() override;
};

/// Shows or hides one object.
class ActivableRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;

    Engine::Handle<Engine::SceneObject> _objectToDisable;
    bool _isActivate = false;
};

}  // namespace Game
