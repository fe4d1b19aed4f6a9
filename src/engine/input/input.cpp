/*
 * Collects events in `_queue` and applies them when `Step` drains it: `std::visit` picks the
 * `Apply` overload for each, which changes the finger and key state or raises the signals. A query
 * between two drains therefore sees the state that the last one left.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace Engine {

Input::Input() {
    Application::Get().OnPause.Subscribe(this, [this](bool isPaused) {
        if (isPaused) {
            // This is queued as well, so the release comes after the events that already wait.
            ReleaseAll();
        }
    });
}

void Input::PointerDown(int id, Vec2 position) {
    _queue.emplace_back(Touch{Touch::Action::Down, id, position});
}

void Input::PointerMove(int id, Vec2 position) {
    _queue.emplace_back(Touch{Touch::Action::Move, id, position});
}

void Input::PointerUp(int id, Vec2 position) {
    _queue.emplace_back(Touch{Touch::Action::Up, id, position});
}

void Input::KeyDown(Key key) {
    _queue.emplace_back(KeyChange{key, true});
}

void Input::KeyUp(Key key) {
    _queue.emplace_back(KeyChange{key, false});
}

void Input::TypeText(std::string utf8) {
    _queue.emplace_back(std::move(utf8));
}

void Input::ReleaseAll() {
    _queue.emplace_back(Release{});
}

float Input::Axis(InputAxis axis) const {
    const auto held = [this](Key letter, Key arrow) {
        return IsKeyHeld(letter) || IsKeyHeld(arrow) ? 1.0f : 0.0f;
    };
    // Opposite directions cancel out: D with the left arrow gives 1 - 1 = 0, while D with the
    // right arrow stays at 1.
    return axis == InputAxis::Horizontal
               ? held(Key::D, Key::RightArrow) - held(Key::A, Key::LeftArrow)
               : held(Key::W, Key::UpArrow) - held(Key::S, Key::DownArrow);
}

void Input::Step(Phase phase) {
    if (phase != Phase::Input) {
        return;
    }
    _pressedKeys.clear();
    // The queue is swapped out first, so an event that a handler feeds during the loop lands in
    // the new queue and waits for the next drain, instead of upsetting the iteration.
    for (const Event& event : std::exchange(_queue, {})) {
        Guarded([&] { std::visit([this](const auto& what) { Apply(what); }, event); });
    }
    OnFrameRead();
}

void Input::Apply(const Touch& touch) {
    const auto known = _pointers.find(touch.id);
    if (touch.action != Touch::Action::Down && known == _pointers.end()) {
        return;
    }
    if (touch.action == Touch::Action::Down && known != _pointers.end()) {
        Apply(Touch{Touch::Action::Cancel, touch.id, known->second});  // Its lift was lost.
    }
    if (touch.action == Touch::Action::Down || touch.action == Touch::Action::Move) {
        _pointers[touch.id] = touch.position;
    } else {
        _pointers.erase(touch.id);
    }
    OnTouch(touch);
}

void Input::Apply(KeyChange change) {
    if (change.isDown) {
        // `second` is false for a repeat, so a key counts as pressed only if it was not held
        // before.
        if (_heldKeys.insert(change.key).second) {
            _pressedKeys.insert(change.key);
        }
        OnKeyDown(change.key);
    } else {
        _heldKeys.erase(change.key);
    }
}

void Input::Apply(const std::string& text) {
    OnText(text);
}

void Input::Apply(Release) {
    _heldKeys.clear();
    // Loops over a copy, because each `Cancel` erases its finger from `_pointers`.
    for (const auto& [id, position] : std::map(_pointers)) {
        Apply(Touch{Touch::Action::Cancel, id, position});
    }
}

}  // namespace Engine
