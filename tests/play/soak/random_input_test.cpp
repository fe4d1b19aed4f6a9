// Whatever the fingers do, nothing crashes or logs an error, and the game can still be played.
#include <set>

#include "gameplay/portals/portal_service.h"
#include "play/soak/soak_test.h"

namespace Testing {
namespace {

using namespace Engine;

class RandomInput : public SoakTest {
public:
    /// Notes the states and screens that are reached, until the game quits.
    Task Watch() {
        while (true) {
            co_await UnscaledDelay(0.25f);
            reached.insert(Session().State());
            for (const std::string& screen : Session().Screens()) {
                reached.insert(screen);
            }
            const auto* portals = Engine::Services().TryResolve<Game::IPortalService>();
            if (portals && portals->IsTransitioning()) {
                reached.insert("Portal");
            }
        }
    }

    std::set<std::string> reached;
};

TEST_P(RandomInput, LeavesTheGamePlayable) {
    const bool isFresh = GetParam() % 2 == 0;
    isFresh ? StartAgain() : StartAdvanced(4 - GetParam() / 2 % 4);
    Watch();

    for (int round = 0; round < (IsLongSoak() ? 8 : 2); ++round) {
        RunMonkey(75.0f);
        if (const float choice = random.Value(); choice < 0.2f) {
            StartAgain(random.Range(0, 3));  // Quits in the middle of whatever is going on.
            Watch();
        } else if (choice < 0.7f) {
            StartAnyLevel();
        }
    }
    ExpectPlayable();
    ExpectPoolsSufficed();

    const Json before = Session().Status();
    StartAgain();
    Play(Format("until LobbyState\n expect coins == {0}\n expect keys == {1}",
                before.Find("coins")->Dump(), before.Find("keys")->Dump()));
    std::cout << "Reached: " << testing::PrintToString(std::vector(reached.begin(), reached.end()))
              << '\n';
}

INSTANTIATE_TEST_SUITE_P(Soak, RandomInput, SoakTest::Runs(2, 200));

}  // namespace
}  // namespace Testing
