#pragma once

#include "engine/render/volume.h"

namespace Game {

/// Drives the screen's effects during a match: a vignette that tells the victim player of the
/// hunter, of invisibility and of the end of time, and the fade to grey.
class IPostProcessorService {
public:
    virtual ~IPostProcessorService() = default;

    virtual void Enable() = 0;
    /// The hunter is chasing the player.
    virtual void SelectedByHunter() = 0;
    virtual void DeselectedByHunter() = 0;
    virtual void SetGameplayProfile() = 0;
    /// Time is up: the picture fades to grey.
    virtual void SetDeathProfile() = 0;
    virtual void Disable() = 0;

    /// An effect of the current profile; null if that has none.
    template <class T>
    T* TryGetVolumeComponent() const {
        Engine::VolumeProfile* profile = CurrentProfile();
        return profile ? profile->TryGet<T>() : nullptr;
    }

protected:
    virtual Engine::VolumeProfile* CurrentProfile() const = 0;
};

}  // namespace Game
