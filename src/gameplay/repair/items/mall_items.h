// The repair items of the mall.
#pragma once

#include "engine/render/renderer.h"
#include "gameplay/repair/items/item_motions.h"
#include "gameplay/repair/repair_item.h"

namespace Game {

/// An idol that is polished clean.
class AltarRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;

    Engine::Asset<Engine::Material> _cleanMaterial;
    Engine::Handle<Engine::Renderer> _renderer;
};

/// Bottles that are cleared away.
class BottlesRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;

    float _hideDuration = 0.3f;
    Engine::Handle<Engine::Transform> _itemToHide;
};

/// A till whose drawer springs open.
class CashRegisterRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;

    Engine::Handle<Engine::Transform> _movePart;
};

/// A door that is shut on what peeks out.
class DoorEyesRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;

    Engine::Handle<Engine::Transform> _door;
};

/// A folder that chars and burns away.
class FolderRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;

    Engine::Handle<Engine::Renderer> _folder;
};

/// A jar whose lights are let out.
class LightJarRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;
    Engine::Task LetLightsOut();

    Engine::Handle<Engine::SceneObject> _idleEffect;
    ItemMotions::Parts _items;
};

/// A toy that gets its face back.
class ToyRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;

    Engine::Handle<Engine::Renderer> _renderer;
    Engine::Asset<Engine::Material> _faceMaterial;
};

/// A cobweb that is swept down.
class WebRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;
    Engine::Task Sweep();

    Engine::Handle<Engine::SceneObject> _item;
};

}  // namespace Game
