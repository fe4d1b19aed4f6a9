#pragma once

#include <optional>

#include "engine/physics/trigger_listener.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/injected.h"
#include "gameplay/power_ups/power_ups_config.h"
#include "units/core/unit_id.h"

namespace Game {

class AudioController;
class IHunterService;
class IPlayerService;
class IUnitService;
class IVictimService;
class PowerUpView;
class UnitView;
enum class AudioType;

/// A booster: the first unit to touch it has its effect until the countdown ends. The effect is
/// always taken back, exactly once: at the latest when the booster returns to its pool or the
/// player who picked it is removed.
class PowerUp : public Engine::Component, public Engine::ITriggerListener {
public:
    struct Services {
        IVictimService& victims;
        IHunterService& hunters;
        IPlayerService& player;
        AudioController& audio;
    };

    void Describe(Engine::Fields& fields) override;
    void Construct(Injected<Services> services);
    void Awake() override;
    void OnDisable() override { End(); }
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    /// Makes it ready to be picked. Without a view, no timer is shown.
    void Initialize(PowerUpView* view, bool usePickDuration);
    void HideAppearance() { _mesh->SetActive(false); }
    PowerUpType Type() const { return _info.type; }

protected:
    virtual void Apply(UnitId unitId) = 0;
    /// The unit may be gone; whatever needs none is undone all the same.
    virtual void Revert(UnitId unitId) = 0;

    IVictimService& Victims() const { return _services->victims; }
    IHunterService& Hunters() const { return _services->hunters; }
    bool IsPlayer(UnitId unitId) const;
    bool HasUnit(UnitId unitId) const;
    /// The registry that lists it. Throws if neither does.
    IUnitService& GetUnitService(UnitId unitId) const;
    void Play(AudioType sound) const;

private:
    void Pick(const UnitView& unit);
    Engine::Task CountDown(Engine::CancellationToken token);
    void End();
    void PlayerPreRemovedHandler();

    PowerUpInfo _info;
    int _pickDuration = 0;  ///< Seconds, for one that lies in a level.
    int _buyDuration = 0;   ///< Seconds, for one from the player's stock.
    Engine::Asset<Engine::Sprite> _icon;
    Engine::Handle<Engine::SceneObject> _pickEffect;  ///< Goes along with the player.
    Engine::Handle<Engine::SceneObject> _appearance;  ///< Holds the trigger.
    Engine::Handle<Engine::SceneObject> _mesh;

    std::optional<Services> _services;
    Engine::Handle<AudioController> _audio;  ///< May go first when the game quits.
    Engine::Handle<PowerUpView> _view;
    Engine::CancellationSource _tokenSource;
    UnitId _unitId;
    int _duration = 0;
    bool _isApplied = false;
};

/// Marks a place in a level for a booster, with its kind for either role.
class PowerUpPoint final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields("hunterType", hunterType);
        fields("victimType", victimType);
    }

    PowerUpType hunterType = PowerUpType::XRay;
    PowerUpType victimType = PowerUpType::Speed;
};

}  // namespace Game
