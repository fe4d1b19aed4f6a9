#pragma once

#include <functional>

namespace Playtest {

class Fingers;
class Session;

/// Plays the running match to its end, in either role, with the stick and the look area alone. It
/// knows the level, as a practised player would, but of the others only what the screen shows.
/// It lets go early once `isEnough`, if given, holds.
void PlayMatch(Session& session, Fingers& fingers, const std::function<bool()>& isEnough = {});

}  // namespace Playtest
