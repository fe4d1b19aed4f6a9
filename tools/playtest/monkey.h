#pragma once

#include "engine/core/random.h"

namespace Playtest {

class Fingers;
class Session;

/// Taps and drags at random for that long, mostly on controls.
void RunMonkey(Session& session, Fingers& fingers, Engine::RandomGenerator& random, float seconds);

}  // namespace Playtest
