#pragma once

#include <string>
#include <vector>

namespace Game {

class IUnitConfigRepository;

/// Draws the configs of AI victims, in runs of five without a repeat. With fewer configs than that,
/// a run is as long as there are configs.
class RandomUnitConfig {
public:
    static constexpr int MAX_REMEMBER_COUNT = 5;

    explicit RandomUnitConfig(const IUnitConfigRepository& repository);

    /// Throws if no config is marked for the draw.
    std::string GetRandomConfig();

private:
    std::vector<std::string> _configs;
    std::vector<std::string> _undrawn;  ///< In the current run.
};

}  // namespace Game
