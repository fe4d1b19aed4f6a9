/*
 * Drives the real game through its services for tests that need a running match. Boot lays an
 * empty floor, StartMatch loads a level, and LeaveMatch returns to the lobby so that another match
 * can follow. In between, Stand, Walk and Approach move the player, and Repair builds on Approach
 * to finish an item. They act on the player of the current match, so StartMatch must come before
 * them.
 */
#pragma once

#include <algorithm>

#include "app/lobby_test.h"
#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "flow/audio/audio_controller.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/levels/level_service.h"
#include "gameplay/repair/repair_item_service.h"
#include "ui/framework/screens_service.h"
#include "ui/screens/daily_reward/daily_reward_screen_data.h"
#include "units/attack/attack_response.h"
#include "units/attack/unit_attack_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"

namespace Game {

/// The real game in a running match, in which no hunter attacks. The player is put in place through
/// the services. Far from the level lies an empty floor, for things that a test sets up itself.
class MatchTest : public LobbyTest {
public:
    static constexpr Vec3 Yard{200.0f, 0.0f, 0.0f};

    void Boot() override {
        LobbyTest::Boot();
        RunSeconds(1.0);
        Get<IScreensService>().Close<DailyRewardScreenData>();  // A later start opens it.
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, where Stand puts the
        // player.
        Spawn(R"({"position": [200, -0.5, 0], "layer": "Ground",
                  "components": {"BoxCollider": {"size": [40, 1, 40]}}})");
    }

    void StartMatch(GameMode role = GameMode::Victim, int chapter = 0, int level = 0) {
        auto& chapters = Get<ChaptersLevelsDataHolder>();
        if (!chapters.IsChapterUnlocked(chapter)) {
            chapters.UnlockAll();
        }
        chapters.SetCurrentChapter(chapter);
        ASSERT_TRUE(Get<ILevelService>().TrySetLevelData(role, chapter, level));
        // Set before loading begins, so that the power-up choice can be skipped on the way.
        Get<IGameStateMachine>().TryGetState<SelectPowerUpState>()->SetCanSkip(true);
        Enter<LoadLevelState>();
        ASSERT_TRUE(RunUntil(&IsIn<GameplayState>));
        // In a match as hunter this switches off the player's own attack, so a test of catching
        // must activate it again.
        Get<IUnitAttackService>().DeactivateAttack(Hunter());
    }

    /// Runs out of time, and leaves the result for the lobby.
    void LeaveMatch() {
        TimeOut();
        RunSeconds(0.1);
        Enter<LobbyState>();
        RunSeconds(0.5);
    }

    static Vec3 PlayerPosition() { return Get<IUnitNavigationService>().GetPosition(Player()); }
    static Engine::Transform& Eye() { return Engine::Camera::Main()->GetTransform(); }
    static Engine::SceneObject& PutInYard(const std::string& path) {
        return Engine::Template(path).Instantiate(Yard, Quat::Identity);
    }

    // Ignores both heights: the player stands at y = 0 and turns about the upright axis. The
    // points must differ in x or z, or there is no direction to face.
    static void Stand(Vec3 position, Vec3 facing) {
        Get<IUnitNavigationService>().SetPosition(Player(), {position.x, 0.0f, position.z});
        Get<IUnitRotationService>().SetRotation(
            Player(), Quat::LookRotation({facing.x - position.x, 0.0f, facing.z - position.z}));
    }

    void Walk(Vec3 direction, float seconds) {
        for (float time = 0.0f; time < seconds; time += Engine::Time::FixedDelta) {
            Get<IUnitNavigationService>().MoveTo(Player(), direction * 3.0f);
            RunSeconds(Engine::Time::FixedDelta);
        }
    }

    /// Stands before the item, and looks straight ahead.
    static void Approach(RepairItemId id) {
        const Vec3 focus = Get<IRepairItemService>().GetUiPoint(id);
        // Seen from its UI point, the item's position tells which side is the front. With the
        // point at z = 0 and the position at z = 0.2, the player stands at z = 1 and looks back.
        Vec3 outward = Get<IRepairItemService>().GetPosition(id) - focus;
        outward.y = 0.0f;
        Stand(Get<IRepairItemService>().GetPosition(id) + outward.Normalized() * 0.8f, focus);
    }

    [[nodiscard]] bool Repair(RepairItemId id) {
        bool isFinished = false;
        // Subscribed before the approach, so the end can't be missed. The callback writes to a
        // local variable and must be disposed of before the return.
        Engine::Subscription subscription =
            Get<IRepairItemService>().OnItemRepairFinished.Subscribe(
                this, [&](RepairItemId finished) { isFinished |= finished == id; });
        Approach(id);
        const bool isInTime = RunUntil([&] { return isFinished; }, 2.4);
        subscription.Dispose();
        return isInTime;
    }

    static bool IsSounding(AudioType type) {
        // A type may have several clips, and types that share a clip can't be told apart here.
        const auto& clips = Get<AudioController>().GetSettingUnit(type)->Clip;
        return std::ranges::any_of(
            Engine::AudioSystem::Get().PlayingClips(),
            [&](const auto& clip) { return std::ranges::count(clips, clip) > 0; });
    }
};

}  // namespace Game
