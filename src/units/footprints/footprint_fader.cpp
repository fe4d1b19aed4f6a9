/*
 * Steps the footprints in its care once per update and drops those that are finished or destroyed.
 */
#include "units/footprints/footprint_fader.h"

#include "engine/core/time.h"
#include "foundation/ticks/updater.h"
#include "units/footprints/footprint.h"

namespace Game {

FootprintFader::FootprintFader(IUpdater& updater) {
    updater.OnUpdate.Subscribe(this, &FootprintFader::Update);
}

void FootprintFader::Add(Footprint& footprint) {
    _footprints.emplace_back(&footprint);
}

void FootprintFader::Update(float deltaTime) {
    const std::int64_t frame = Engine::Time::FrameCount();
    const double now = Engine::Use<Engine::Clock>().game;
    // A footprint that a handler puts down meanwhile joins beyond this pass.
    const std::size_t count = _footprints.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Reached by index, since Step can lead to Add, which may reallocate the vector.
        Footprint* footprint = _footprints[i].Get();
        if (footprint && !footprint->Step(frame, now, deltaTime)) {
            // Cleared along with the entry, or the next Initialize would not add the footprint
            // again. The erasing waits until after the loop to keep the indices valid.
            footprint->_isFading = false;
            _footprints[i] = nullptr;
        }
    }
    std::erase_if(_footprints,
                  [](const Engine::Handle<Footprint>& footprint) { return !footprint; });
}

}  // namespace Game
