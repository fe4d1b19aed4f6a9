#pragma once

#include "engine/core/container.h"

namespace Game {

/// A constructor parameter: a struct of references, each filled by the container, in order. It
/// spares a class that calls on many services from listing each of them three times.
template <class Services>
struct Injected : Services {
    static Injected Inject(Engine::Container& container) { return {*container.Make<Services>()}; }
};

}  // namespace Game
