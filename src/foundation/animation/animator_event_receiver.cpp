/*
 * Filters an animator's clip events by name, using a table that holds both the listeners and the
 * mute time of each name.
 */
#include "foundation/animation/animator_event_receiver.h"

#include "engine/core/time.h"

namespace Game {

void AnimatorEventReceiver::InvokeEvent(const std::string& eventName) {
    const float now = Engine::Time::Unscaled();
    const auto info = _infos.find(eventName);
    if (info != _infos.end() && now > info->second.mutedUntil) {
        // Set before the listeners run, so an event of the same name raised by one of them is
        // dropped. Passed on at 5.0, a name is muted until 5.1; dropped events do not extend that.
        info->second.mutedUntil = now + TIME_DELTA;
        info->second.actions();
    }
}

}  // namespace Game
