#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/ease.h"
#include "engine/scene/asset.h"

namespace Engine {

struct ModelAnimation;
struct Model;

/// What a track drives. Rotations are Euler angles, unless the track comes from a model.
enum class AnimatedProperty {
    Position,  ///< Local.
    Offset,    ///< Added to the position that it has at rest; suits canvas elements.
    Rotation,
    Scale,
    Active,  ///< Shown from 0.5 up.
    Alpha,   ///< Of a canvas group, or else of an image or text.
    Color,   ///< Of an image or text.
    Fill,    ///< Of an image.
};

/// The keys of one property of one object.
struct AnimationTrack {
    using Value = std::array<float, 4>;

    struct Key {
        float time = 0.0f;
        Value value{};
        Ease ease = Ease::Linear;  ///< Of the way that leads to this key.
    };

    static Value Mix(const Value& from, const Value& to, float t, bool isQuaternion);

    /// `next` is where the key after `time` was found last, or any index: it is tried first, and
    /// then the one after it, since a clip mostly moves on by less than a key between frames.
    Value Sample(float time, std::size_t& next) const;
    /// The first half of `Sample`: puts `next` on the first key later than `time`.
    void Seek(float time, std::size_t& next) const;
    /// The second half of `Sample`, once `Seek` has found `next` in this track or in any other
    /// whose keys have the same times.
    Value SampleAt(float time, std::size_t next) const;
    /// Whether the keys of both lie at the same times.
    bool HasTimesOf(const AnimationTrack& other) const;
    /// Marks a track whose keys all hold one value, which it then gives without a search. Call it
    /// once the keys are in place; a track that is not marked is sampled in full.
    void FindStillness();
    /// `{"target": "Panel", "property": "Scale", "keys": [[0, 0.5], [0.3, 1, "OutBack"]]}`
    void Describe(Fields& fields);

    std::string target = ".";  ///< A path from the animator's object.
    AnimatedProperty property = AnimatedProperty::Position;
    bool isQuaternion = false;
    bool isStepped = false;
    bool isStill = false;  ///< Every key has the same value, none of it -0 or infinite.
    std::vector<Key> keys;
};

struct AnimationEvent {
    std::string name;
    float time = 0.0f;  ///< Seconds into the clip.

    void Describe(Fields& fields);
};

class AnimationClip final : public Config {
public:
    static Asset<AnimationClip> From(const Model& model, const ModelAnimation& animation);

    void Describe(Fields& fields) override;

    float length = 0.0f;  ///< Seconds. In content, the last key's time unless given.
    std::vector<AnimationTrack> tracks;
};

}  // namespace Engine
