#pragma once

#include "gameplay/match_test.h"
#include "gameplay/portals/portal_service.h"

namespace Game {

/// A match with a pair of portals in the yard. The first faces +z, the second -x.
class PortalTest : public MatchTest {
protected:
    static constexpr Vec3 Entrance = Yard + Vec3{0.0f, 0.0f, 0.9f};
    static constexpr Vec3 Arrival = Yard + Vec3{8.9f, 0.0f, 5.0f};

    void SetUp() override {
        MatchTest::SetUp();
        StartMatch();
        Spawn(R"({"position": [200, 0, 0], "children": [
            {"template": "templates/portals/portal.json", "name": "A", "$exit": "B"},
            {"template": "templates/portals/portal.json", "name": "B", "$exit": "A",
             "position": [10, 0, 5], "rotation": [0, -90, 0]}]})");
    }

    static bool IsInTransit() { return Get<IPortalService>().IsTransitioning(); }

    void EnterPortal() {
        Stand(Entrance, Yard);
        RunFrames(2);
        ASSERT_TRUE(IsInTransit());
    }
};

}  // namespace Game
