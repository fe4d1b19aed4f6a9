#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class ColliderProxy;

/// Where the searches look for colliders, in place of Bullet's trees. The colliders that have stood
/// still since the last rebuild lie in a flat tree; the rest, as those of units and bodies, in a
/// short list that each search looks through whole. Each collider's box is the one that Bullet's
/// broad phase has for it, so a search finds just those whose box it meets.
class ColliderIndex {
public:
    /// Where a collider stands in the index.
    struct Slot {
        static constexpr std::int32_t None = -1;
        std::int32_t leaf = None;   ///< In the tree.
        std::int32_t loose = None;  ///< In the list.
    };

    /// Four numbers, worked on side by side; the fourth is always zero.
    using Lanes = float __attribute__((ext_vector_type(4)));

    /// A box along the axes, swept along a ray, between two distances.
    struct Sweep {
        /// `direction` has unit length.
        Sweep(Vec3 origin, Vec3 direction, Vec3 extents, float distance);

        /// Where it enters and leaves a box; it meets it when `entry <= exit`.
        void Span(Lanes min, Lanes max, float& entry, float& exit) const;

        Lanes origin;
        Lanes inverse;  ///< One over each part of the direction; very large for a zero part.
        Lanes extents;
        float distance;
    };

    /// A collider that is new or has moved: its box is `min`, `max` from now on.
    void Place(ColliderProxy& proxy, Vec3 min, Vec3 max);
    void Remove(ColliderProxy& proxy);
    /// Puts every collider in the tree, as after a level has loaded.
    void Rebuild();

    /// Calls `visit(proxy, entry, exit)` for each collider whose box the sweep meets, in no order.
    template <class Visit>
    void Find(const Sweep& sweep, Visit visit) const;
    /// Calls `visit(proxy)` for each collider whose box meets this one, in no order.
    template <class Visit>
    void Find(Vec3 min, Vec3 max, Visit visit) const;

private:
    struct Entry {
        Lanes min;
        Lanes max;
        ColliderProxy* proxy;  ///< Null once it has left the tree.
    };

    /// A leaf holds `count` entries from `first`; any other node has its first child right after
    /// it and its second at `first`.
    struct Node {
        Lanes min;
        Lanes max;
        std::uint32_t first;
        std::uint32_t count;
    };

    /// Makes the node over `count` leaves from `first`, and those below it.
    void Build(std::uint32_t first, std::uint32_t count, int depth);
    /// Calls `take(entry)` for each entry in the list, and for each in the tree under nodes whose
    /// box `meets(min, max)`.
    template <class Meets, class Take>
    void Walk(Meets meets, Take take) const;

    std::vector<Node> _nodes;
    std::vector<Entry> _leaves;
    std::vector<Entry> _loose;
};

inline void ColliderIndex::Sweep::Span(Lanes min, Lanes max, float& entry, float& exit) const {
    // Both boxes run from low to high, so whichever of their sides the ray meets first is nearer
    // along it, whichever way it goes.
    const Lanes toLow = (min - extents - origin) * inverse;
    const Lanes toHigh = (max + extents - origin) * inverse;
    const Lanes near = __builtin_elementwise_min(toLow, toHigh);
    const Lanes far = __builtin_elementwise_max(toLow, toHigh);
    entry = std::max(std::max(0.0f, near.x), std::max(near.y, near.z));
    exit = std::min(std::min(distance, far.x), std::min(far.y, far.z));
}

template <class Meets, class Take>
void ColliderIndex::Walk(Meets meets, Take take) const {
    if (!_nodes.empty()) {
        std::uint32_t stack[64];
        int depth = 0;
        std::uint32_t index = 0;
        while (true) {
            const Node& node = _nodes[index];
            if (meets(node.min, node.max)) {
                if (node.count == 0) {
                    stack[depth++] = node.first;
                    ++index;
                    continue;
                }
                for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
                    if (_leaves[i].proxy) {
                        take(_leaves[i]);
                    }
                }
            }
            if (depth == 0) {
                break;
            }
            index = stack[--depth];
        }
    }
    for (const Entry& loose : _loose) {
        take(loose);
    }
}

template <class Visit>
void ColliderIndex::Find(const Sweep& sweep, Visit visit) const {
    Walk(
        [&](Lanes min, Lanes max) {
            float entry;
            float exit;
            sweep.Span(min, max, entry, exit);
            return entry <= exit;
        },
        [&](const Entry& candidate) {
            float entry;
            float exit;
            sweep.Span(candidate.min, candidate.max, entry, exit);
            if (entry <= exit) {
                visit(*candidate.proxy, entry, exit);
            }
        });
}

template <class Visit>
void ColliderIndex::Find(Vec3 min, Vec3 max, Visit visit) const {
    const auto meets = [&](Lanes low, Lanes high) {
        return low.x <= max.x && high.x >= min.x && low.y <= max.y && high.y >= min.y &&
               low.z <= max.z && high.z >= min.z;
    };
    Walk(meets, [&](const Entry& candidate) {
        if (meets(candidate.min, candidate.max)) {
            visit(*candidate.proxy);
        }
    });
}

}  // namespace Engine
