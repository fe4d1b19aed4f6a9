#pragma once

#include <vector>

#include "engine/animation/humanoid_bone.h"
#include "engine/core/tween.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/injected.h"
#include "gameplay/repair/repair_item_id.h"
#include "units/core/unit_id.h"

namespace Game {

class AudioController;
class ChaptersLevelsDataHolder;
class GameplayEvents;
class GameResultTracker;
class IArrowsService;
class IGameObjectPoolsService;
class IHunterService;
class IPlayerService;
class IRepairItemService;
class IUnitAnimationService;
class IUnitHealthService;
class IUnitKeyService;
class IUnitNavigationService;
class IUnitSkinService;
class IVictimService;
struct KeysGiveAwaySettings;

/// Brings the key into a match. A victim earns it with the last task; for a hunter it is given to
/// one of the victims, who must then be caught.
///
/// The tracker has counted a task by the time that this hears of it, but not yet a kill.
class KeysGiveAway final : public Engine::Owner {
public:
    static constexpr int TARGET_COMPLETE_TASK_HUNTER = 5;
    static constexpr int TARGET_COMPLETE_TASK_VICTIM = 4;
    static constexpr int KILL_TARGET_TO_KEY_OFFSET = 2;

    struct Services {
        GameResultTracker& tracker;
        const KeysGiveAwaySettings& settings;
        IRepairItemService& repairItems;
        ChaptersLevelsDataHolder& chapters;
        GameplayEvents& events;
        IPlayerService& player;
        IHunterService& hunters;
        IVictimService& victims;
        IUnitHealthService& health;
        IUnitKeyService& unitKeys;
        IUnitNavigationService& navigation;
        IUnitAnimationService& animation;
        IUnitSkinService& skins;
        IGameObjectPoolsService& pools;
        IArrowsService& arrows;
        AudioController& audio;
    };

    explicit KeysGiveAway(Injected<Services> services);

    /// Play begins now.
    void StartTimer();
    /// Forgets the match, and puts its keys back into their pool.
    void Reset();
    /// A key has reached the player's hand since the last `Reset`.
    bool IsKeyPicked() const { return _isKeyPicked; }

private:
    void ItemRepairFinishedHandler(RepairItemId itemId);
    void UnitDiedHandler(UnitId unitId);
    bool CanHunterGetKey() const;
    void GiveKeyToVictim();
    void DropKey(Vec3 position, Engine::HumanoidBone hand);
    void PutKeyInHand(Engine::Transform& key, Engine::HumanoidBone hand);

    Services _services;
    std::vector<Engine::Handle<Engine::SceneObject>> _keys;
    float _startGameTime = 0.0f;
    bool _hasKeyOnLevel = false;
    bool _isKeyAdded = false;
    bool _isKeyPicked = false;
};

}  // namespace Game
