#pragma once

#include "engine/core/random.h"

namespace Playtest {

class Fingers;
class Session;

/// Taps and drags at random for that long, mostly on controls and at times with two fingers, and
/// now and then leaves the app. In a match it has lucid spells, in which it plays like the bot or
/// makes for a portal or a pick-up, since chance alone would get to none of that.
void RunMonkey(Session& session, Fingers& fingers, Engine::RandomGenerator& random, float seconds);

}  // namespace Playtest
