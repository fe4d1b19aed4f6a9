#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Ties the tracks of an animator's clips to the objects under it. What a clip does not drive shows
/// its value at rest, and a value that has not changed is not written again, so that tweens can
/// move whatever the current state holds still.
class PoseBinding {
public:
    /// Throws if a track names an object that is not there. Clips may be null.
    PoseBinding(SceneObject& root, const std::vector<Asset<AnimationClip>>& clips);

    /// Keeps the pose that is shown now as the one to blend from.
    void BeginBlend();
    /// `weight` runs from 0, the kept pose, to 1, the clip alone.
    void Show(int clip, float time, float weight);
    /// Something else may have moved the objects: the next pose is written whole.
    void Invalidate() { _isInvalid = true; }

private:
    using Value = AnimationTrack::Value;

    /// What a frame reads and writes of one property of one object, in one cache line.
    struct alignas(64) Slot {
        Handle<Transform> transform;  ///< Of the object; it lives as long.
        AnimatedProperty property;
        Value shown;
        Value wanted;
    };

    struct BoundTrack {
        const AnimationTrack* track;
        std::size_t slot;
        std::size_t nextKey = 0;  ///< Where its last sample was found.
    };

    /// Tracks of a clip whose keys have the same times, as a model's mostly have: one search finds
    /// the keys of them all.
    struct Timeline {
        const AnimationTrack* track;  ///< The first of them.
        std::size_t nextKey = 0;
    };

    struct MovingTrack {
        const AnimationTrack* track;
        std::uint32_t slot;
        std::uint32_t timeline;
    };

    struct BoundClip {
        std::vector<BoundTrack> tracks;
        std::vector<std::size_t> undriven;  ///< The slots that it leaves at rest.
        /// Once the clip is shown whole, only these can change: the tracks, in their order, of
        /// the slots that some track of it moves, and those slots, in their order.
        std::vector<MovingTrack> moving;
        std::vector<std::uint32_t> movingSlots;
        std::vector<Timeline> timelines;  ///< Of the moving tracks.
        float end = 0.0f;  ///< Seconds: from here on, every track holds its last value.
    };

    std::size_t SlotFor(SceneObject& root, const AnimationTrack& track);
    static Value Read(const SceneObject& object, AnimatedProperty property);
    static void Write(const Slot& slot, Transform& transform);
    /// Lists what is left at rest and what moves once the clip is shown whole.
    void FindMoving(BoundClip& clip) const;
    /// Of a clip that is shown whole already: moves on what it moves.
    void ShowMoving(BoundClip& clip, float time);
    void WriteChanged(Slot& slot, bool mustWrite);

    std::vector<Slot> _slots;
    std::vector<Value> _rest;  ///< By slot.
    std::vector<Value> _kept;  ///< By slot: where a blend starts from.
    std::vector<BoundClip> _clips;
    bool _isInvalid = false;
    /// The clip whose pose is shown whole, with nothing of a blend left in it, or -1; and the time
    /// it was shown at.
    int _settled = -1;
    float _settledTime = 0.0f;
};

}  // namespace Engine
