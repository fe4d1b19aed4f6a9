#pragma once

#include "engine/render/volume.h"

namespace Game {

class IHunterService;
class IPlayerService;
class IUnitInvisibleService;
class IUnitNavigationService;
class IUpdater;
struct PostProcessingConfig;
struct PostProcessingUpdateConfig;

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

class PostProcessorService final : public IPostProcessorService, public Engine::Owner {
public:
    PostProcessorService(const PostProcessingConfig& config,
                         const PostProcessingUpdateConfig& updateConfig, IUpdater& updater,
                         IPlayerService& playerService, IHunterService& hunterService,
                         IUnitInvisibleService& invisibleService,
                         IUnitNavigationService& navigationService);

    void Enable() override;
    void SelectedByHunter() override { _selectedByHunter = true; }
    void DeselectedByHunter() override { _selectedByHunter = false; }
    void SetGameplayProfile() override;
    void SetDeathProfile() override;
    void Disable() override;
    /// From 0, with the hunter far off, to 1.
    void UpdateHunterDistance(float percent);
    void Dispose();

private:
    Engine::VolumeProfile* CurrentProfile() const override;
    void Update();
    void UpdateVignette();
    float GetVignetteIntensity() const;
    Rgba32 GetVignetteColor() const;

    const PostProcessingConfig& _config;
    const PostProcessingUpdateConfig& _updateConfig;
    IPlayerService& _playerService;
    IHunterService& _hunterService;
    IUnitInvisibleService& _invisibleService;
    IUnitNavigationService& _navigationService;
    Engine::Handle<Engine::Volume> _volume;
    bool _isEnabled = false;
    bool _isInvisible = false;
    bool _selectedByHunter = false;
    bool _isHealthLow = false;
    float _hunterNearRatio = 0.0f;
};

}  // namespace Game
