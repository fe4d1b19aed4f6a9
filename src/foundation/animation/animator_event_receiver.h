#pragma once

#include <map>
#include <string>

#include "engine/animation/animator.h"

namespace Game {

/// Passes the named events of its animator's clips on to listeners. An event is dropped if one of
/// its name was passed on within the last `TIME_DELTA` seconds, as happens while two clips blend.
class AnimatorEventReceiver final : public Engine::Component,
                                    public Engine::IAnimationEventListener {
public:
    static constexpr float TIME_DELTA = 0.1f;  ///< Unscaled.

    /// A method that is added twice is still called once.
    template <class Listener>
    void AddListener(const std::string& eventName, Listener* listener, void (Listener::*method)()) {
        Engine::Signal<>& actions = _infos[eventName].actions;
        actions.Unsubscribe(listener, method);
        actions.Subscribe(listener, method);
    }

    template <class Listener>
    void RemoveListener(const std::string& eventName, Listener* listener,
                        void (Listener::*method)()) {
        if (const auto info = _infos.find(eventName); info != _infos.end()) {
            info->second.actions.Unsubscribe(listener, method);
            if (info->second.actions.HandlerCount() == 0) {
                _infos.erase(info);
            }
        }
    }

    void InvokeEvent(const std::string& eventName);
    void OnAnimationEvent(const std::string& name) override { InvokeEvent(name); }

private:
    struct AnimatorEventInfo {
        Engine::Signal<> actions;
        float mutedUntil = 0.0f;
    };

    std::map<std::string, AnimatorEventInfo> _infos;
};

}  // namespace Game
