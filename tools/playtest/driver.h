#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "playtest/fingers.h"
#include "playtest/session.h"

namespace Playtest {

/// Carries out the commands of docs/playtest.md on a launched game.
class Driver {
public:
    struct Options {
        bool drawsEveryFrame = false;
        std::uint64_t seed = 1;  ///< Of the monkey.
        std::function<void()> afterFrame;
    };

    /// `status` prints to `output`.
    Driver(Engine::Runtime& runtime, std::ostream& output, Options options);

    /// The words of a line, without its comment. Double quotes hold words together.
    static std::vector<std::string> Words(const std::string& line);

    /// Throws if the command is unknown or fails.
    void Execute(const std::string& line);

    Session& GetSession() { return _session; }
    Fingers& GetFingers() { return _fingers; }

private:
    using Arguments = std::vector<std::string>;

    void Until(const Arguments& arguments);
    void Tap(const Arguments& arguments);
    void Stick(const Arguments& arguments);
    void Look(const Arguments& arguments);
    void Play(const Arguments& arguments);
    void Win(const Arguments& arguments);
    void Idle();
    void Expect(const Arguments& arguments);

    Session _session;
    Fingers _fingers{_session};
    Engine::RandomGenerator _random;
    std::ostream& _output;
};

}  // namespace Playtest
