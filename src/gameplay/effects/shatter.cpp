/*
 * The parts are rigid bodies that stay in a saved pose until Activate lets physics move them, and
 * a return to the pool runs Reset, which restores that pose. ShattersCreator pops a shatter, gives
 * it a material and activates it, keeps a handle in `_shatters` and starts a routine that takes it
 * back. Its own Reset works on that same list.
 */
#include "gameplay/effects/shatter.h"

#include <stdexcept>

#include "engine/render/renderer.h"
#include "foundation/scene_pool/pool_manager.h"

namespace Game {

void Shatter::Describe(Engine::Fields& fields) {
    PoolObject::Describe(fields);
    fields("parts", _parts);
}

void Shatter::Awake() {
    // Reset loads whatever is saved here, so this has to run while the parts are still whole.
    for (const auto& part : _parts) {
        _wholePose.SaveLocal(part->GetTransform());
    }
}

void Shatter::Activate() {
    for (const auto& part : _parts) {
        part->SetKinematic(false);
    }
}

void Shatter::SetMaterial(const Engine::Asset<Engine::Material>& material) {
    for (const auto& part : _parts) {
        part->GetObject().RequireComponent<Engine::Renderer>().SetMaterial(material);
    }
}

void Shatter::Reset() {
    for (const auto& part : _parts) {
        // Kinematic comes first, so that the pose is loaded onto a body that physics no longer
        // drives.
        part->SetKinematic(true);  // Which also takes its speed and spin.
        _wholePose.LoadLocal(part->GetTransform());
    }
}

void Shatter::OnPush() {
    PoolObject::OnPush();
    Reset();
}

void ShattersCreator::Describe(Engine::Fields& fields) {
    fields("hideDelay", _hideDelay);
    fields.Required("shatterBrick", _shatterBrick);
    fields.Ignore("maxCount");
}

IActionTarget::ActionTable ShattersCreator::Actions() {
    return {{"Create", [this] { Create(GetTransform()); }}, {"Reset", [this] { Reset(); }}};
}

Shatter& ShattersCreator::Create(const Engine::Asset<Engine::Material>& material, Vec3 position) {
    PoolManager* pool = PoolManager::Instance();
    if (!pool) {
        throw std::runtime_error(GetObject().Path() + " needs a PoolManager");
    }
    Shatter& shatter = pool->PopOrCreate(_shatterBrick, position, Quat::Identity, &GetTransform());
    if (material) {
        shatter.SetMaterial(material);
    }
    shatter.Activate();
    _shatters.emplace_back(shatter);
    // Each shatter has its own wait: with a delay of 3, those made at 0 and 1 go back at 3 and 4.
    StartRoutine(HideLater(shatter));
    return shatter;
}

Engine::Task ShattersCreator::HideLater(Engine::Handle<Shatter> shatter) {
    co_await Engine::UnscaledDelay(_hideDelay);
    PoolManager::HideObject(shatter, _shatters);
}

void ShattersCreator::Reset() {
    // Stopped first, or a pending HideLater could still act on a shatter that was already taken
    // back.
    StopAllRoutines();
    PoolManager::ClearList(_shatters);
}

}  // namespace Game
