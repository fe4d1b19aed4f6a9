/*
 * Keeps the boxes of colliders in two arrays: leaves, ordered under a flat tree of nodes, and a
 * loose list. Placing a collider puts it in the loose list and leaves a null entry where its leaf
 * was; a rebuild gathers what remains of both into a new tree. Each proxy's slot holds its
 * position in whichever array it is in, so code that moves an entry must also write its slot.
 */
#include "engine/physics/simulation/collider_index.h"

#include <limits>

#include "engine/physics/simulation/collider_proxy.h"

namespace Engine {
namespace {

/// A leaf holds this many entries at most.
constexpr std::uint32_t LeafSize = 4;
/// Below this depth the tree is split in halves, so that a search's stack of 64 always does.
constexpr int DeepestChoice = 40;

/// What stands for one over a zero part of a direction, as in Bullet.
constexpr float VeryLarge = 1e18f;

struct Box {
    using Lanes = ColliderIndex::Lanes;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Inside out at first, so that the first box taken replaces both corners.
    Lanes min = {Infinity, Infinity, Infinity, 0.0f};
    Lanes max = {-Infinity, -Infinity, -Infinity, 0.0f};

    void Take(Lanes low, Lanes high) {
        min = __builtin_elementwise_min(min, low);
        max = __builtin_elementwise_max(max, high);
    }

    /// Half the area of its sides, to which the chance that a ray meets it is about in line.
    float HalfArea() const {
        const Lanes size = max - min;
        return size.x * size.y + size.y * size.z + size.z * size.x;
    }
};

}  // namespace

ColliderIndex::Sweep::Sweep(Vec3 from, Vec3 direction, Vec3 size, float length)
    : origin{from.x, from.y, from.z, 0.0f},
      inverse{},
      extents{size.x, size.y, size.z, 0.0f},
      distance(length) {
    const float parts[3] = {direction.x, direction.y, direction.z};
    for (int axis = 0; axis < 3; ++axis) {
        // Infinity times a zero offset would not be a number. With a large finite value, a box 2
        // metres to the side of the ray gets an entry of 2e18, past any real exit, and is missed.
        inverse[axis] = parts[axis] == 0.0f ? VeryLarge : 1.0f / parts[axis];
    }
}

void ColliderIndex::Place(ColliderProxy& proxy, Vec3 min, Vec3 max) {
    Slot& slot = proxy.IndexSlot();
    if (slot.leaf != Slot::None) {
        // The entry stays as a gap, because erasing it would shift the leaves that nodes and other
        // slots refer to. Walk skips it.
        _leaves[slot.leaf].proxy = nullptr;
        slot.leaf = Slot::None;
    }
    if (slot.loose == Slot::None) {
        slot.loose = std::int32_t(_loose.size());
        _loose.push_back({{}, {}, &proxy});
    }
    // Taken only after the push, which may move the whole list in memory. A collider that is
    // already loose just has its box overwritten.
    Entry& entry = _loose[slot.loose];
    entry.min = Lanes{min.x, min.y, min.z, 0.0f};
    entry.max = Lanes{max.x, max.y, max.z, 0.0f};
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    Slot& slot = proxy.IndexSlot();
    if (slot.leaf != Slot::None) {
        _leaves[slot.leaf].proxy = nullptr;
    }
    if (slot.loose != Slot::None) {
        // The last entry fills the gap: removing entry 1 of 5 moves entry 4 to 1 and corrects its
        // slot. If the proxy is itself the last, its slot is cleared below all the same.
        _loose[slot.loose] = _loose.back();
        _loose[slot.loose].proxy->IndexSlot().loose = slot.loose;
        _loose.pop_back();
    }
    slot = {};
}

void ColliderIndex::Rebuild() {
    std::vector<Entry> entries;
    entries.reserve(_leaves.size() + _loose.size());
    for (const std::vector<Entry>* list : {&_leaves, &_loose}) {
        for (const Entry& entry : *list) {
            if (entry.proxy) {
                entries.push_back(entry);
            }
        }
    }
    _leaves = std::move(entries);
    _loose.clear();
    _nodes.clear();
    if (!_leaves.empty()) {
        Build(0, std::uint32_t(_leaves.size()), 0);
    }
    // Done after Build, which sorts the leaves and so settles their places only at its end.
    for (std::size_t i = 0; i < _leaves.size(); ++i) {
        _leaves[i].proxy->IndexSlot() = {std::int32_t(i), Slot::None};
    }
}

void ColliderIndex::Build(std::uint32_t first, std::uint32_t count, int depth) {
    // An index, not a reference: the calls below add nodes and may move the array.
    const std::uint32_t index = std::uint32_t(_nodes.size());
    Box bounds;
    for (std::uint32_t i = first; i < first + count; ++i) {
        bounds.Take(_leaves[i].min, _leaves[i].max);
    }
    _nodes.push_back({bounds.min, bounds.max, first, count});
    if (count <= LeafSize) {
        return;
    }

    const auto begin = _leaves.begin() + first;
    const auto end = begin + count;
    const auto sortAlong = [&](int axis) {
        std::sort(begin, end, [axis](const Entry& a, const Entry& b) {
            const float centreA = a.min[axis] + a.max[axis];
            const float centreB = b.min[axis] + b.max[axis];
            // Equal centres are ordered by serial, so that the outcome does not hang on the order
            // in which the entries came.
            return centreA != centreB ? centreA < centreB : a.proxy->Serial() < b.proxy->Serial();
        });
    };
    // Splits where the two halves' areas, each weighed by its count, are least.
    int bestAxis = 0;
    // Stands when the tree is too deep for weighing costs. From depth 40, a node of 1000 entries
    // needs only 8 more halvings to come down to leaves of 4.
    std::uint32_t bestSplit = count / 2;
    if (depth < DeepestChoice) {
        float bestCost = std::numeric_limits<float>::infinity();
        std::vector<float> above(count);
        for (int axis = 0; axis < 3; ++axis) {
            sortAlong(axis);
            Box upper;
            // Runs from the top down, so `above[i]` is the weighed area of entries `i` and up. It
            // stops at 1, since a split at 0 would leave one side empty and the recursion would
            // not end.
            for (std::uint32_t i = count; i-- > 1;) {
                upper.Take(begin[i].min, begin[i].max);
                above[i] = upper.HalfArea() * float(count - i);
            }
            Box lower;
            for (std::uint32_t i = 1; i < count; ++i) {
                lower.Take(begin[i - 1].min, begin[i - 1].max);
                const float cost = lower.HalfArea() * float(i) + above[i];
                if (cost < bestCost) {
                    bestCost = cost;
                    bestAxis = axis;
                    bestSplit = i;
                }
            }
        }
    } else {
        float widest = -1.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const float width = bounds.max[axis] - bounds.min[axis];
            if (width > widest) {
                widest = width;
                bestAxis = axis;
            }
        }
    }
    // The entries are still sorted along the last axis tried. The same sort gives the same order
    // as when `bestSplit` was chosen, so the split still fits.
    sortAlong(bestAxis);
    Build(first, bestSplit, depth + 1);
    // Only once the first child's whole subtree is in place is the second child's index known. The
    // count of zero marks this as a node with children.
    _nodes[index].first = std::uint32_t(_nodes.size());
    _nodes[index].count = 0;
    Build(first + bestSplit, count - bestSplit, depth + 1);
}

}  // namespace Engine
