/*
 * Turns written content or a model's channels into tracks of timed keys, and works out a track's
 * value at a given time. Content comes in through `Describe`, which parses the keys and checks
 * their order, while `From` copies a model's channels as they are. Both ways end in
 * `FindStillness`, whose mark lets sampling skip the search for a key. `Sample` is `Seek` followed
 * by `SampleAt`; the index that links them belongs to the caller, so sampling leaves the track
 * itself unchanged.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/render/model.h"

namespace Engine {
namespace {

using Key = AnimationTrack::Key;

// Parts that a property does not use stay 0, so that values can be compared and mixed over all
// four floats alike. `true` becomes {1, 0, 0, 0}.
AnimationTrack::Value ReadValue(const Json& json, AnimatedProperty property) {
    if (property == AnimatedProperty::Color) {
        Color color;
        FromJson(json, color);
        return {color.r, color.g, color.b, color.a};
    }
    if (json.IsBool()) {
        return {json.AsBool() ? 1.0f : 0.0f};
    }
    Vec3 vector;
    FromJson(json, vector);
    return {vector.x, vector.y, vector.z};
}

// Without a third part the key keeps its default ease, `Linear`.
Key ReadKey(const Json& json, AnimatedProperty property) {
    const std::vector<Json>& parts = json.AsArray();
    if (parts.size() != 2 && parts.size() != 3) {
        throw DataError("a key is [time, value] or [time, value, ease]");
    }
    Key key{float(parts[0].AsNumber()), ReadValue(parts[1], property)};
    if (parts.size() == 3) {
        FromJson(parts[2], key.ease);
    }
    return key;
}

// Channels other than rotation and scale become positions. Keys keep the order of the channel and
// are not sorted, so its times must already ascend for `Seek` to work.
AnimationTrack TrackOf(const Model& model, const ModelChannel& channel) {
    using Source = ModelChannel::Property;
    AnimationTrack track;
    track.target = model.PathOf(channel.node);
    track.isQuaternion = channel.property == Source::Rotation;
    track.isStepped = channel.stepped;
    track.property = track.isQuaternion                  ? AnimatedProperty::Rotation
                     : channel.property == Source::Scale ? AnimatedProperty::Scale
                                                         : AnimatedProperty::Position;
    // Counts by `times`: `rotations` or `vectors`, whichever the property uses, must hold at least
    // as many entries.
    for (std::size_t i = 0; i < channel.times.size(); ++i) {
        if (track.isQuaternion) {
            const Quat& q = channel.rotations[i];
            track.keys.push_back({channel.times[i], {q.x, q.y, q.z, q.w}});
        } else {
            const Vec3& v = channel.vectors[i];
            track.keys.push_back({channel.times[i], {v.x, v.y, v.z}});
        }
    }
    track.FindStillness();
    return track;
}

}  // namespace

// Mixes part by part. `t` may lie outside 0 to 1, so that an ease can overshoot: from 1 to 3 at
// 1.1 gives 3.2. A mixed quaternion is not brought back to unit length here.
AnimationTrack::Value AnimationTrack::Mix(const Value& from, const Value& to, float t,
                                          bool isQuaternion) {
    // A quaternion and its negative are one rotation: take the one that lies nearer.
    const float dot = from[0] * to[0] + from[1] * to[1] + from[2] * to[2] + from[3] * to[3];
    const float sign = isQuaternion && dot < 0.0f ? -1.0f : 1.0f;
    Value mixed{};
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        mixed[i] = LerpUnclamped(from[i], sign * to[i], t);
    }
    return mixed;
}

// For a still track `next` is neither read nor moved, so it may hold any index afterwards too.
AnimationTrack::Value AnimationTrack::Sample(float time, std::size_t& next) const {
    if (!isStill) {
        Seek(time, next);
    }
    return SampleAt(time, next);
}

// Leaves `next` between 0, before the first key, and `keys.size()`, from the last key on. A key
// exactly at `time` counts as passed: with keys at 0, 1 and 2, time 1 gives 2.
void AnimationTrack::Seek(float time, std::size_t& next) const {
    // The first key later than `time`.
    const auto isNext = [&](std::size_t at) {
        // The bound is tested first, as `next` may come from a longer track and the reads after it
        // would run past the end.
        return at <= keys.size() && (at == 0 || keys[at - 1].time <= time) &&
               (at == keys.size() || time < keys[at].time);
    };
    if (!isNext(next)) {
        if (isNext(next + 1)) {
            ++next;
        } else {
            // Reached on larger jumps, such as a loop's return to its start. The binary search
            // needs the keys in ascending order.
            const auto later =
                std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float at, const Key& key) { return at < key.time; });
            next = std::size_t(later - keys.begin());
        }
    }
}

// Before the first key its value holds, and from the last key on the last one does; nothing is
// extrapolated. A stepped track keeps a key's value until the next key is reached.
AnimationTrack::Value AnimationTrack::SampleAt(float time, std::size_t next) const {
    if (isStill || next == 0) {
        // Where all keys are alike, a blend of them would give the same, as none of them is -0.
        return keys.front().value;
    }
    const Key& last = keys[next - 1];
    if (next == keys.size() || isStepped) {
        return last.value;
    }
    // This key is later than `time` and `last` is not, so the two times differ even where keys
    // share a time, and the share has no zero divisor. With keys at 1 and 3, time 1.5 gives 0.25.
    const Key& following = keys[next];
    // A linear way needs no easing: the share is clamped already.
    const float share = InverseLerp(last.time, following.time, time);
    const float t = following.ease == Ease::Linear ? share : Evaluate(following.ease, share);
    return Mix(last.value, following.value, t, isQuaternion);
}

// Times are compared exactly, and tracks with different numbers of keys never match. Only then
// does an index found in one track fit the other.
bool AnimationTrack::HasTimesOf(const AnimationTrack& other) const {
    return std::equal(keys.begin(), keys.end(), other.keys.begin(), other.keys.end(),
                      [](const Key& a, const Key& b) { return a.time == b.time; });
}

// The keys are first taken as raw JSON, because `property` decides how their values are parsed.
void AnimationTrack::Describe(Fields& fields) {
    std::vector<Json> written;
    fields("target", target);
    fields.Required("property", property);
    fields.Required("keys", written);
    if (!fields.IsReading()) {
        return;
    }
    // Being active is a yes or no, so it switches at a key instead of passing through fractions.
    isStepped = property == AnimatedProperty::Active;
    for (const Json& key : written) {
        keys.push_back(ReadKey(key, property));
    }
    // Equal times pass this test and make a jump: with two keys at 1, time 1 already gives the
    // second one's value.
    const auto isEarlier = [](const Key& a, const Key& b) { return a.time < b.time; };
    if (keys.empty() || !std::is_sorted(keys.begin(), keys.end(), isEarlier)) {
        throw DataError("there must be keys, in the order of their times").Within("keys");
    }
    FindStillness();
}

// Values are compared exactly, without a tolerance. A track without keys is not still, and testing
// that first keeps `front` from being called on an empty list.
void AnimationTrack::FindStillness() {
    const auto isPlain = [](float part) {
        return std::isfinite(part) && !(part == 0.0f && std::signbit(part));
    };
    const auto isFirst = [&](const Key& key) { return key.value == keys.front().value; };
    isStill = !keys.empty() &&
              std::all_of(keys.front().value.begin(), keys.front().value.end(), isPlain) &&
              std::all_of(keys.begin(), keys.end(), isFirst);
}

void AnimationEvent::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("time", time);
}

// The length is the model's own and is not worked out from the keys.
Asset<AnimationClip> AnimationClip::From(const Model& model, const ModelAnimation& animation) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = animation.length;
    for (const ModelChannel& channel : animation.channels) {
        clip->tracks.push_back(TrackOf(model, channel));
    }
    return clip;
}

// The latest last key sets the length before the field is read, so that a written `length`
// replaces it. Tracks that end at 0.3 and 0.5 give 0.5. `back` relies on each track having refused
// an empty key list.
void AnimationClip::Describe(Fields& fields) {
    fields("tracks", tracks);
    for (const AnimationTrack& track : tracks) {
        length = std::max(length, track.keys.back().time);
    }
    fields("length", length);
}

}  // namespace Engine
