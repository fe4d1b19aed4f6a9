// The tests of this folder are short, unless scripts/soak asks for the long runs.
#pragma once

#include <optional>
#include <string>

#include "engine/core/random.h"
#include "play/game_test.h"

namespace Testing {

/// True where the environment has SOAK=long.
bool IsLongSoak();

/// The parameter is the number of the run, from which all its chance follows.
class SoakTest : public GameTest, public testing::WithParamInterface<int> {
public:
    /// The run numbers for `INSTANTIATE_TEST_SUITE_P`.
    static auto Runs(int inShortSoak, int inLongSoak) {
        return testing::Range(0, IsLongSoak() ? inLongSoak : inShortSoak);
    }

    /// Quits, and starts again with a new seed, `days` after the last start.
    void StartAgain(int days = 0);
    /// Starts again as a player who has opened that many chapters, won some of the last one's
    /// levels, and has coins, keys and boosters.
    void StartAdvanced(int chapters);

    void RunMonkey(float seconds);
    /// From anywhere into a match on one of the levels that are open.
    void StartAnyLevel();
    /// Gets to the lobby, and through a match in which the player can move, back to the lobby.
    void ExpectPlayable();
    /// No pool has run dry or flowed over since the last look at the warnings.
    void ExpectPoolsSufficed();

    std::string SavePath() const { return DataFolder() + "/preferences.json"; }
    /// What is on the disk. Throws unless that is whole.
    Engine::Json ReadSave() const;
    /// Quits, empties the data folder, and starts again with that file as the only one in it.
    void StartFrom(const std::string& preferences);

    Engine::RandomGenerator random{std::uint64_t(GetParam())};

private:
    int _daysPassed = 0;
};

}  // namespace Testing
