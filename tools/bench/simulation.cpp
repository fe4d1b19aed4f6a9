/*
 * Measures the game without drawing, in two ways. MeasureMatches lets the bot play the chosen
 * matches in one game and times the frames through a callback after each. MeasureCrowds starts a
 * fresh game for every crowd size and times whole steps of the session while the player does
 * nothing. Both reduce a match to its mean frame before they print.
 */
#include <stdexcept>

#include "bench/measure.h"
#include "bench/measured_game.h"
#include "bench/sections.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "flow/levels/gameplay_level_info.h"
#include "units/enemies/enemy_service.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace Game;

/// The player stands by as the hunter, so that the whole crowd stays alive and on the move.
Cost FrameWithUnits(const Level& level, int count) {
    MeasuredGame game("");
    game.Load(level, GameMode::Hunter);
    auto& enemies = game.Session().Service<IEnemyService>();
    const auto& starts =
        FindObjectOfType<GameplayLevelInfo>()->GetSpawnPoints(GameMode::Hunter).victimPoints;
    // The 1 stands for the player. With 5 enemies in the level already, a count of 24 makes 18
    // more, and a count of 6 makes none.
    for (std::size_t made = enemies.Enemies().size(); int(made) + 1 < count; ++made) {
        // With more victims than spawn points the points are used again in turn, and the offset
        // keeps those that share one from standing on the same spot.
        const Vec3 offset{Random::Range(-3.0f, 3.0f), 0.0f, Random::Range(-3.0f, 3.0f)};
        enemies.CreateVictim(starts[made % starts.size()]->GetTransform().Position() + offset,
                             Quat::Identity);
    }
    game.SkipBoosters();
    // Keeps the time just after the boosters out of the samples.
    game.Session().Wait(10.0f);
    Samples frames;
    // Stops at 1800 frames, or sooner if the match ends, and the mean then covers fewer.
    while (frames.Count() < 1800 && game.Session().IsMatchRunning()) {
        frames.Add(Measure([&] { game.Session().Step(); }));
    }
    return frames.Mean();
}

}  // namespace

void MeasureMatches(const std::string& dataFolder, const std::string& onlyLevel,
                    const std::string& onlyRole) {
    PrintHeading("Without drawing: a match in each level and role");
    Samples frames;
    // Counts from the start of the frame to this callback, so the bot's thinking between frames is
    // left out. The callback refers to `frames`, which is therefore declared before the game.
    MeasuredGame game(dataFolder, [&] { frames.Add(Use<FrameClock>().SinceFrameStart()); });
    const std::vector<Level> levels = game.Levels();
    Samples matches;  // The mean frame of each.
    Cost slowest;
    std::string slowestName;
    for (const Level& level : levels) {
        if (!onlyLevel.empty() && level.name != onlyLevel) {
            continue;
        }
        for (const GameMode role : {GameMode::Victim, GameMode::Hunter}) {
            // The role may be typed in either case, but a level's name must match exactly.
            if (!onlyRole.empty() && ToLower(Format("{0}", role)) != ToLower(onlyRole)) {
                continue;
            }
            game.Load(level, role);
            game.SkipBoosters();
            // Drops the frames of loading and of the boosters, and those of leaving the match
            // before. The countdown, through which Play waits, still counts.
            frames = {};
            game.Play();
            matches.Add(frames.Mean());
            // Ranked by wall time alone. `slowest` starts at zero, so the first match replaces it.
            if (frames.Mean().wall > slowest.wall) {
                slowest = frames.Mean();
                slowestName = Format("{0} as the {1}", level.name, role);
            }
            game.Leave();
        }
    }
    if (matches.Count() == 0) {
        throw std::runtime_error("no match of that level and role");
    }
    Print("a frame of the median match", matches.Median());
    Print("a frame of the slowest match, " + slowestName, slowest);
    // Game time per frame over real time per frame: if a frame stood for 20 ms and took 0.2 ms,
    // that would be 100 times.
    PrintAtLeast("slowest over real time", 1000.0 * Playtest::Session::FrameTime / slowest.wall,
                 100.0, "times");
    PrintAtMost("peak memory", PeakMemoryInMiB(), 80.0, "MiB");
}

void MeasureCrowds(const std::string&) {
    const Level level = AllLevels().back();
    PrintHeading("Without drawing: the mean frame of a crowd in " + level.name);
    for (const int count : {6, 24, 96}) {
        const Cost frame = FrameWithUnits(level, count);
        // A frame of 0.48 ms with 96 units prints as 5.0 us each. The fixed cost of a frame is
        // spread over the units too, so it weighs more in small crowds.
        Print(Format("{0} units ({1:F1} us each)", count, frame.processor * 1000.0 / count), frame);
    }
}

}  // namespace Bench
