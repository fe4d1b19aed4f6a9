#pragma once

#include <optional>
#include <string>

#include "engine/physics/physics.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/scene_object.h"
#include "gameplay/repair/repair_item_view.h"

namespace Engine {
class AudioSource;
}

namespace Game {

class RepairItemConfig;
enum class AudioType;

/// Something that the player repairs by standing in its trigger and looking at it. Its subclasses
/// give the repair a look and a sound, and never change its rules.
class RepairItem : public Engine::Component,
                   public IRepairItemView,
                   public Engine::ITriggerListener {
public:
    static constexpr float GAZE_DISTANCE = 10.0f;

    void Describe(Engine::Fields& fields) override { fields("task", _task); }
    void OnDestroy() override { OnDestroyed(); }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    bool AvailableForPlayer() const override { return _availableForPlayer; }
    Vec3 Position() const override;
    const std::string& Task() const override { return _task; }
    Vec3 UiPoint() const override;
    bool TryStartRepair(float deltaTime) override;
    void RepairProcessing(float deltaTime) override;
    void TrySetMasterAudioGroup(Engine::Asset<Engine::AudioMixerGroup> group) override;
    void InterruptRepair() override;

    /// Not clamped.
    float Progression() const;
    /// Makes it one of the player's tasks, and outlines it.
    void Enable() { SetTask(true); }
    void Disable() { SetTask(false); }

protected:
    /// The repair has begun.
    virtual void PlaySound() {}
    /// The progress has changed, either way.
    virtual void Process([[maybe_unused]] float progression) {}
    /// Takes it off the player's tasks and announces that it is done.
    virtual void Finish();

    void SetAvailableForPlayer(bool isAvailable) { _availableForPlayer = isAvailable; }
    /// What lies at the centre of the screen.
    std::optional<Engine::RaycastHit> CastGaze(Engine::TriggerInteraction triggers) const;

    /// The first `T` under the item, active or not. Throws if there is none.
    template <class T>
    T& Own() const {
        T* found = GetComponentInChildren<T>(Engine::Search::IncludeInactive);
        if (!found) {
            ThrowMissing(Engine::Type::Of<T>());
        }
        return *found;
    }
    /// Does nothing if there is no source under the item.
    void PlayOwnSource(float delay = 0.0f) const;
    void TriggerUse() const;
    void ShowOwnEffect() const;
    void HideOwnEffect() const;
    /// Gives `source` a clip of that type and its volume, without playing it.
    static void Prepare(Engine::AudioSource& source, AudioType type);
    static void Play(Engine::AudioSource& source, AudioType type, bool loop = false);
    static Vec3 CameraPosition();

private:
    const RepairItemConfig& Config() const;
    [[noreturn]] void ThrowMissing(Engine::Type type) const;
    void SetTask(bool isTask);
    bool InViewAngle() const;
    void TryProcess(float deltaTime);
    void ProcessBack(float deltaTime);

    std::string _task;
    mutable const RepairItemConfig* _config = nullptr;
    float _timeToStart = 0.0f;
    float _timeToActivate = 0.0f;
    bool _availableForPlayer = true;
};

}  // namespace Game
