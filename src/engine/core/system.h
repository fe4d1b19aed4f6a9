// All state of a running game hangs off its `Runtime`; there are no other globals. Whatever exists
// once in a game is reached by `Use<T>()`, and a new runtime starts with none of it.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

/// The steps of a frame, in order. `FixedUpdate` and `Physics` repeat for each fixed step.
enum class Phase {
    Loading,  ///< Scenes, assets and answers from outside arrive.
    Input,
    FixedUpdate,
    Physics,
    Update,
    Tasks,
    Tweens,
    Navigation,
    Animation,
    LateUpdate,
    Cameras,
    Presentation,  ///< Particles, canvas layout and sound follow the finished frame.
    EndOfFrame,
};

/// A part of the engine that works in every frame, from its first `Use` on.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Step(Phase phase) = 0;
    /// The game is ending: drop pending work, so that nothing calls into it any more.
    virtual void Stop() {}
};

/// Holds what `Use` has made, and destroys it in reverse order. One exists at a time.
class SystemRegistry {
public:
    SystemRegistry();
    SystemRegistry(const SystemRegistry&) = delete;
    SystemRegistry& operator=(const SystemRegistry&) = delete;
    ~SystemRegistry();

    static bool Exists() { return _current != nullptr; }
    /// Asked for by nearly every `Use`, so it is inlined; throws without a runtime.
    static SystemRegistry& Current() {
        if (!_current) {
            ThrowWithoutRuntime();
        }
        return *_current;
    }

    template <class T>
    T& Get() {
        static const std::size_t slot = NextSlot();
        if (slot >= _slots.size() || !_slots[slot]) {
            auto made = std::make_shared<T>();
            System* system = nullptr;
            if constexpr (std::is_base_of_v<System, T>) {
                system = made.get();
            }
            Add({slot, std::move(made), system});
        }
        return *static_cast<T*>(_slots[slot]);
    }

    void Step(Phase phase);
    void Stop();

private:
    struct Entry {
        std::size_t slot;
        std::shared_ptr<void> object;
        System* system;
    };

    [[noreturn]] static void ThrowWithoutRuntime();
    static std::size_t NextSlot();
    void Add(Entry entry);

    static inline SystemRegistry* _current = nullptr;

    std::vector<void*> _slots;
    std::vector<Entry> _entries;
    std::vector<System*> _systems;  ///< Those of the entries that step, in the same order.
};

/// The running game's one `T`, made on first use.
template <class T>
T& Use() {
    return SystemRegistry::Current().Get<T>();
}

}  // namespace Engine
