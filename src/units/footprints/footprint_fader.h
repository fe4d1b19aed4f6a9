#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Game {

class Footprint;
class IUpdater;

/// Steps the fades of all the footprints that are down, in one pass of each frame. A level may
/// have dozens of them at once, which would each cost a tick or a task.
class FootprintFader final : public Engine::Owner {
public:
    explicit FootprintFader(IUpdater& updater);

    /// Looks after it until its fade has run out or been stopped. Once is enough.
    void Add(Footprint& footprint);

private:
    void Update(float deltaTime);

    std::vector<Engine::Handle<Footprint>> _footprints;  ///< In the order in which they came.
};

}  // namespace Game
