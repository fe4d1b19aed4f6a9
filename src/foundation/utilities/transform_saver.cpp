/*
 * Stores positions and rotations by object id and writes them back on request. World and local
 * saves share one map, so the latest save of either kind replaces the one before. `Save` therefore
 * has to be paired with `Load`, and `SaveLocal` with `LoadLocal`. Loading keeps the entry, so it
 * can be repeated.
 */
#include "foundation/utilities/transform_saver.h"

namespace Game {

void TransformSaver::Save(const Engine::Transform& transform) {
    _defaultValues[transform.GetObject().Id()] = {transform.Position(), transform.Rotation()};
}

void TransformSaver::SaveLocal(const Engine::Transform& transform) {
    _defaultValues[transform.GetObject().Id()] = {transform.LocalPosition(),
                                                  transform.LocalRotation()};
}

void TransformSaver::Load(Engine::Transform& transform) const {
    if (const TransformValues* saved = Find(transform)) {
        transform.SetPose(saved->Position, saved->Rotation);
    }
}

void TransformSaver::LoadLocal(Engine::Transform& transform) const {
    if (const TransformValues* saved = Find(transform)) {
        // Scale is not saved; the current one is passed back in so that it stays as it is.
        transform.SetLocalPose(saved->Position, saved->Rotation, transform.LocalScale());
    }
}

const TransformSaver::TransformValues* TransformSaver::Find(
    const Engine::Transform& transform) const {
    const auto found = _defaultValues.find(transform.GetObject().Id());
    // Points into the map, so a later save for the same object changes what it shows.
    return found == _defaultValues.end() ? nullptr : &found->second;
}

}  // namespace Game
