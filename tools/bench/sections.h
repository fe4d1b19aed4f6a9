// The parts of the report. Each wants a process of its own, and an empty data folder unless it
// says otherwise.
#pragma once

#include <string>

namespace Bench {

/// A frame of the engine's test scene, against a plain frame.
void MeasureEngineRoom(const std::string& dataFolder);
/// A frame in play in the heaviest level, against a plain frame.
void MeasureFrames(const std::string& dataFolder);
/// The load of every level.
void MeasureLoads(const std::string& dataFolder);
/// Matches in all levels without drawing: their speed, and the memory that they take. A level's
/// name, and a role, keep to the matches that they name; empty, all are played.
void MeasureMatches(const std::string& dataFolder, const std::string& onlyLevel = "",
                    const std::string& onlyRole = "");
/// A frame without drawing, with more and more units.
void MeasureCrowds(const std::string& dataFolder);
/// In a window: from the start to the lobby, and then paused. Consent must have been given.
void MeasureStart(const std::string& dataFolder);
/// In a window, with sound: the memory taken by playing all levels.
void MeasureWindowMemory(const std::string& dataFolder);

}  // namespace Bench
