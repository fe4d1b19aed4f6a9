/*
 * Queues asset loads and carries them out in the loading phase of a later frame, on the thread
 * that runs the step. `Load` returns a handle at once; the queue shares it, so the load outlives a
 * caller who drops it. The outcome is written into the handle before its signal is raised.
 */
#include "engine/scene/addressables.h"

#include <deque>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/project.h"

namespace Engine {

/// Finishes, at the start of each frame, the loads that earlier frames have started.
class AssetLoader final : public System {
public:
    void Add(const Addressables::LoadHandle& load) { _queue.push_back({load, Time::FrameCount()}); }

    void Step(Phase phase) override {
        if (phase != Phase::Loading) {
            return;
        }
        // Requests stand in order of their frames, so looking at the front is enough. A load
        // started by a handler during this loop carries the current frame and waits for the next
        // one.
        while (!_queue.empty() && _queue.front().frame < Time::FrameCount()) {
            const Addressables::LoadHandle load = std::move(_queue.front().load);
            // Taken off before it is finished, since a handler may add to the queue; the local
            // handle keeps the load alive.
            _queue.pop_front();
            Finish(*load);
        }
    }

    // Loads dropped here keep the status `None`, and their signal is never raised.
    void Stop() override { _queue.clear(); }

private:
    struct Request {
        Addressables::LoadHandle load;
        std::int64_t frame;
    };

    static void Finish(AssetLoad& load) {
        try {
            load._result = load._kind.load(load._reference.File());
        } catch (const std::exception& error) {
            Log::Error(Format("The asset \"{0}\" failed to load: {1}", load._reference.Key(),
                              error.what()));
        }
        // Decided by the result alone, so a loader that returns null without throwing counts as
        // failed too.
        load._status = load._result ? LoadStatus::Succeeded : LoadStatus::Failed;
        Guarded(load.OnCompleted);
        // Lets go of whatever the handlers hold, which may be the load's own handle.
        load.OnCompleted.Clear();
    }

    std::deque<Request> _queue;
};

// Copies share this string, and comparing references compares the pointers, not the text.
AssetReference::AssetReference(std::string key)
    : _key(std::make_shared<const std::string>(std::move(key))) {}

std::string AssetReference::File() const {
    const auto& addresses = Project::Get().addresses;
    const auto address = addresses.find(Key());
    // A key that is not among the project's addresses is taken as a path itself.
    return address == addresses.end() ? Key() : address->second;
}

void AssetReference::ReadJson(const Json& json, const ReadContext&) {
    *this = json.IsNull() ? AssetReference() : AssetReference(json.AsString());
}

AssetLoad::AssetLoad(AssetReference reference, AssetKind kind)
    : _reference(std::move(reference)), _kind(kind) {}

Addressables::LoadHandle Addressables::Load(const AssetReference& reference, AssetKind kind) {
    const auto load = std::make_shared<AssetLoad>(reference, kind);
    Use<AssetLoader>().Add(load);
    return load;
}

}  // namespace Engine
