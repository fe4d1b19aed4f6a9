// Stand-ins for the services that the screens of a match read.
#pragma once

#include <gmock/gmock.h>

#include "flow/chapters/chapter_service.h"
#include "gameplay/portals/portal_service.h"
#include "gameplay/repair/repair_item_service.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_service.h"
#include "units/repair/unit_repair_service.h"
#include "units/status/unit_key_service.h"

namespace Game::Mocks {

// The override in each method makes the compiler check it against the interface, and a pure
// virtual method added there has to be mocked here too, or the struct stays abstract. Without an
// action gmock returns 0 and false, so the index and the count are both 0 until a test sets them.
struct ChapterService : IChapterService {
    MOCK_METHOD(int, CurrentChapterIndex, (), (const, override));
    MOCK_METHOD(int, ChaptersCount, (), (const, override));
    MOCK_METHOD(void, NextChapter, (), (override));
    MOCK_METHOD(void, PreviousChapter, (), (override));
    MOCK_METHOD(AnyChapterInfo, GetCurrentChapterInfo, (), (const, override));
    MOCK_METHOD(bool, TryUnlockNextChapter, (), (override));
    MOCK_METHOD(void, SetChapterBackgroundMusic, (), (override));
};

// HasPlayer is false until it is given an action, independently of PlayerId. Set the two together,
// as MatchTest does, so that they describe the same situation.
struct PlayerService : IPlayerService {
    MOCK_METHOD(UnitId, PlayerId, (), (const, override));
    MOCK_METHOD(void, Create, (Vec3, Quat), (override));
    MOCK_METHOD(bool, HasPlayer, (), (const, override));
    MOCK_METHOD(bool, IsHunter, (), (const, override));
    MOCK_METHOD(void, Remove, (), (override));
};

// AliveUnits and IsAlive are not linked. MatchTest answers true to IsAlive for any unit but leaves
// AliveUnits at gmock's default, an empty list.
struct UnitHealthService : IUnitHealthService {
    MOCK_METHOD(std::vector<UnitId>, AliveUnits, (), (const, override));
    MOCK_METHOD(bool, IsAlive, (UnitId), (const, override));
    MOCK_METHOD(void, TryApplyDamage, (const AttackResponse&), (override));
};

// Commands do not feed the queries: after MoveTo or SetPosition, GetPosition still answers
// whatever its action says. In MatchTest that is the places map, so a test moves a unit by editing
// the map.
struct UnitNavigationService : IUnitNavigationService {
    MOCK_METHOD(bool, IsArrived, (UnitId), (const, override));
    MOCK_METHOD(Vec3, GetPosition, (UnitId), (const, override));
    MOCK_METHOD(bool, IsSlowMotion, (UnitId), (const, override));
    MOCK_METHOD(void, SetSlowMotion, (UnitId, bool), (override));
    MOCK_METHOD(void, MoveTo, (UnitId, Vec3), (override));
    MOCK_METHOD(void, StopMove, (UnitId), (override));
    MOCK_METHOD(void, SetPosition, (UnitId, Vec3), (override));
    MOCK_METHOD(float, GetSpeed, (UnitId), (const, override));
    MOCK_METHOD(void, SwitchToWalkSpeed, (UnitId), (override));
    MOCK_METHOD(void, SwitchToRunSpeed, (UnitId), (override));
    MOCK_METHOD(void, DecreaseSpeed, (UnitId), (override));
    MOCK_METHOD(void, ModifySpeed, (UnitId, float), (override));
    MOCK_METHOD(void, DivideSpeed, (UnitId, float), (override));
    // The path arrives by reference, so an action that keeps it for later has to copy it.
    MOCK_METHOD(void, PlayTween, (UnitId, const std::vector<Vec3>&), (override));
};

// RotateTo and SetRotation leave the answer of GetRotation as it was.
struct UnitRotationService : IUnitRotationService {
    MOCK_METHOD(Quat, GetRotation, (UnitId), (const, override));
    MOCK_METHOD(void, RotateTo, (UnitId, Vec2), (override));
    MOCK_METHOD(void, SetRotation, (UnitId, Quat), (override));
};

// AddKey and RemoveKey only record the call. HasKey stays false until a test gives it another
// answer.
struct UnitKeyService : IUnitKeyService {
    MOCK_METHOD(bool, HasKey, (UnitId), (const, override));
    MOCK_METHOD(void, AddKey, (UnitId), (override));
    MOCK_METHOD(void, RemoveKey, (UnitId), (override));
};

struct UnitRepairService : IUnitRepairService {
    // gmock has no default value for a returned reference, so calling this without an action is a
    // failure. Use ReturnRef with a vector that outlives the calls.
    MOCK_METHOD(const std::vector<RepairItemId>&, GetRepairedItems, (UnitId), (override));
    MOCK_METHOD(void, AddRepairedItem, (UnitId, RepairItemId), (override));
    // Returns an empty optional unless an action is set, which reads as a unit that carries
    // nothing.
    MOCK_METHOD(std::optional<RepairItemId>, TryGetRepairItem, (UnitId), (override));
    MOCK_METHOD(void, RemoveRepairItem, (UnitId), (override));
};

struct RepairItemService : IRepairItemService {
    // Needs an action before it is called, since it returns a reference. MatchTest supplies one
    // for RepairItemsForPlayer but not for this method.
    MOCK_METHOD(const Ids&, RepairItems, (), (const, override));
    MOCK_METHOD(const Ids&, RepairItemsForPlayer, (), (const, override));
    // The view comes by reference; testing::Ref matches one particular view by its address.
    MOCK_METHOD(RepairItemId, Register, (IRepairItemView&), (override));
    MOCK_METHOD(bool, HasItem, (RepairItemId), (const, override));
    // False by default, even where HasItem has been told to answer true.
    MOCK_METHOD(bool, IsAvailableForPlayer, (RepairItemId), (const, override));
    MOCK_METHOD(std::optional<RepairItemId>, TryGetClosest, (Vec3, const Ids&), (const, override));
    MOCK_METHOD(std::optional<RepairItemId>, TryGetRandom, (const Ids&), (override));
    MOCK_METHOD(Vec3, GetPosition, (RepairItemId), (const, override));
    MOCK_METHOD(std::string, GetItemTask, (RepairItemId), (const, override));
    MOCK_METHOD(Vec3, GetUiPoint, (RepairItemId), (const, override));
    MOCK_METHOD(void, Clear, (), (override));
};

// Both queries stay false until they are given actions; Enable does not turn IsEnabled on.
struct PortalService : IPortalService {
    MOCK_METHOD(bool, IsEnabled, (), (const, override));
    MOCK_METHOD(bool, IsTransitioning, (), (const, override));
    MOCK_METHOD(void, Enable, (), (override));
    MOCK_METHOD(void, Disable, (), (override));
};

// One mock implements both interfaces, and a single override serves each method they have in
// common. An action set on Units therefore answers hunters and victims alike: bound under both,
// the mock returns the same list through either interface.
struct UnitService : IHunterService, IVictimService {
    MOCK_METHOD(const std::vector<UnitId>&, Units, (), (const, override));
    MOCK_METHOD(UnitId, Create, (const std::string&, Vec3, Quat), (override));
    MOCK_METHOD(bool, TryInstallSkin, (UnitId, SkinType, SkinView&), (override));
    MOCK_METHOD(bool, AnySkinSelected, (UnitId), (const, override));
    // Returns a reference, so a test that reaches it has to supply a living Transform through
    // ReturnRef.
    MOCK_METHOD(Engine::Transform&, GetCameraFollow, (UnitId), (const, override));
    MOCK_METHOD(void, SwitchSkin, (UnitId, SkinType), (override));
    // The default is a null pointer, as if no skin had been taken off.
    MOCK_METHOD(SkinView*, TryUninstallSkin, (UnitId, SkinType), (override));
    MOCK_METHOD(std::optional<UnitId>, TryGetClosest, (Vec3), (const, override));
    // Another reference without a default; the string behind it has to outlive the call.
    MOCK_METHOD(const std::string&, GetConfigId, (UnitId), (const, override));
    MOCK_METHOD(Engine::Asset<Engine::Sprite>, GetIcon, (UnitId), (const, override));
    MOCK_METHOD(void, SetLayer, (UnitId, Engine::LayerId), (override));
    MOCK_METHOD(void, Remove, (UnitId), (override));
    MOCK_METHOD(bool, IsHunter, (UnitId), (const, override));
    MOCK_METHOD(void, SetColliderActive, (UnitId, bool), (override));
};

}  // namespace Game::Mocks
