#pragma once

#include "engine/core/tween.h"
#include "engine/scene/scene_object.h"

namespace Game {

/// A mark, such as a level's key, that is either still to be earned or earned.
class LockUnlockItemView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Lock() { SetUnlocked(false); }
    void Unlock() { SetUnlocked(true); }
    void SetUnlocked(bool isUnlocked);
    /// Stamps the earned look over the other.
    Engine::Sequence UnlockAnimated();

private:
    Engine::Handle<Engine::SceneObject> _lockedPresentation;
    Engine::Handle<Engine::SceneObject> _unlockedPresentation;  ///< Has an image.
};

}  // namespace Game
