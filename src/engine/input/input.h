// Fingers, keys and typed text. The host, a test or the play-test driver feeds events at any time;
// they take effect, in order, in the `Input` phase of the next frame. Positions are pixels from the
// bottom left of the screen. Losing the foreground lets go of everything that is held.
#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/system.h"
#include "engine/input/key.h"

namespace Engine {

struct Touch {
    enum class Action { Down, Move, Up, Cancel };

    Action action = Action::Down;
    int id = 0;  ///< Tells the fingers apart while they are down.
    Vec2 position;
};

enum class InputAxis { Horizontal, Vertical };

class Input final : public System, public Owner {
public:
    static Input& Get() { return Use<Input>(); }

    Input();

    // Feeding. A move or a lift of a finger that is not down is ignored.
    void PointerDown(int id, Vec2 position);
    void PointerMove(int id, Vec2 position);
    void PointerUp(int id, Vec2 position);
    /// Also for a held key's repeats.
    void KeyDown(Key key);
    void KeyUp(Key key);
    void TypeText(std::string utf8);
    /// Takes every finger off without a click, and releases every key.
    void ReleaseAll();

    /// At least one finger is down.
    bool IsPointerHeld() const { return !_pointers.empty(); }
    bool IsKeyHeld(Key key) const { return _heldKeys.contains(key); }
    /// In this frame.
    bool WasKeyPressed(Key key) const { return _pressedKeys.contains(key); }
    /// -1, 0 or 1, from W, A, S, D and the arrow keys.
    float Axis(InputAxis axis) const;
    /// A text field has the focus: the host should offer a keyboard.
    bool WantsText() const { return OnText.HandlerCount() > 0; }

    void Step(Phase phase) override;

    Signal<const Touch&> OnTouch;
    Signal<Key> OnKeyDown;  ///< Repeats included.
    Signal<const std::string&> OnText;
    Signal<> OnFrameRead;  ///< After each frame's events, also when there were none.

private:
    struct KeyChange {
        Key key;
        bool isDown;
    };
    struct Release {};
    using Event = std::variant<Touch, KeyChange, std::string, Release>;

    void Apply(const Touch& touch);
    void Apply(KeyChange change);
    void Apply(const std::string& text);
    void Apply(Release);

    std::vector<Event> _queue;
    std::map<int, Vec2> _pointers;
    std::set<Key> _heldKeys;
    std::set<Key> _pressedKeys;
};

}  // namespace Engine
