/*
 * Stands the player before a portal and follows the transit by the hidden player, the portal
 * camera and the place of arrival. A transit lasts longer than 0.6 seconds but is over after about
 * 1.6, and the waits are chosen to look in its middle or after its end. EnterPortal fails the
 * test's expectations early if no transit begins.
 */
#include "gameplay/portals/portal_camera.h"
#include "gameplay/portals/portal_fixture.h"
#include "units/skins/skin_services.h"
#include "units/status/unit_invisible_service.h"

namespace Game {
namespace {

using Testing::IsNear;

bool IsHidden() {
    return MatchTest::Get<IUnitInvisibleService>().IsInvisible(MatchTest::Player());
}

bool IsPortalCameraShown() {
    return MatchTest::Get<PortalCamera>().GetObject().IsActiveSelf();
}

TEST_F(PortalTest, TakesOnlyWhoIsNearAndFacesIt) {
    Stand(Entrance + Vec3::Forward, Yard);
    RunSeconds(0.1);
    // At 31 degrees off the straight line the portal ignores the player and at 29 it takes the
    // player, so the limit lies between.
    Stand(Entrance, Entrance + Quat::Euler(0.0f, 31.0f, 0.0f) * -Vec3::Forward);
    RunSeconds(0.1);
    EXPECT_FALSE(IsInTransit());
    Stand(Entrance, Entrance + Quat::Euler(0.0f, 29.0f, 0.0f) * -Vec3::Forward);
    RunSeconds(0.1);
    EXPECT_TRUE(IsInTransit());
}

TEST_F(PortalTest, CarriesThePlayerUnseenToItsPairAndBack) {
    EnterPortal();
    EXPECT_TRUE(IsSounding(AudioType::Teleport));
    RunSeconds(0.6);
    EXPECT_TRUE(IsHidden());
    EXPECT_FALSE(Get<IUnitSkinService>().AnySkinSelected(Player()));
    EXPECT_GT(Eye().Position().x, Yard.x + 10.0f) << "in the tube behind the exit";

    RunSeconds(1.0);
    EXPECT_FALSE(IsInTransit() || IsHidden() || IsPortalCameraShown());
    EXPECT_TRUE(Get<IUnitSkinService>().AnySkinSelected(Player()));
    EXPECT_THAT(PlayerPosition(), IsNear(Arrival, 0.1f));
    EXPECT_THAT(Eye().Position(), IsNear(Arrival + Vec3::Up * 1.45f, 0.2f));
    EXPECT_THAT(Eye().Forward(), IsNear(-Vec3::Right, 0.05f));

    Stand(Arrival, Arrival + Vec3::Right);
    RunSeconds(1.6);
    // The exit sets the player down 1.1 from a portal, while Entrance is 0.9 from it, hence the
    // wider tolerance.
    EXPECT_THAT(PlayerPosition(), IsNear(Entrance, 0.3f));
}

TEST_F(PortalTest, APlayerCaughtOnTheWayInStaysThere) {
    EnterPortal();
    Kill(Player());
    RunSeconds(2.0);
    EXPECT_THAT(PlayerPosition(), IsNear(Entrance, 0.1f));
    EXPECT_FALSE(IsInTransit() || IsPortalCameraShown());
}

TEST_F(PortalTest, TheEndOfPlayAbortsATransitAndTheNextMatchHasPortalsAgain) {
    EnterPortal();
    RunSeconds(0.6);
    TimeOut();
    RunSeconds(0.1);
    EXPECT_FALSE(IsInTransit() || IsHidden() || IsPortalCameraShown());
    // Play is over, so standing before the portal must not start another transit.
    Stand(Entrance, Yard);
    RunSeconds(2.0);
    EXPECT_THAT(PlayerPosition(), IsNear(Entrance, 0.1f));

    Enter<LobbyState>();
    RunSeconds(0.5);
    StartMatch();
    // StartMatch spawns no portals, so this match has to use the pair from SetUp.
    EnterPortal();
}

}  // namespace
}  // namespace Game
