/*
 * Samples animation clips and writes the results into scene objects, through slots that all clips
 * share: one for each property of an object that some track drives. The constructor finds the
 * slots and reads their rest values; `Show` then works out the wanted values and has them compared
 * with what was last written. A new or blending pose goes over every slot, while a clip that
 * already shows whole takes the shorter way through `ShowMoving`. `BeginBlend` has to come before
 * the first `Show` of a blend, since it saves the values to mix from.
 */
#include "engine/animation/pose_binding.h"

#include <algorithm>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"

namespace Engine {
namespace {

using Value = AnimationTrack::Value;

Value ToValue(Vec3 v) {
    return {v.x, v.y, v.z};
}
Value ToValue(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
Value ToValue(Color c) {
    return {c.r, c.g, c.b, c.a};
}
Vec3 ToVector(const Value& value) {
    return {value[0], value[1], value[2]};
}

/// A slot keeps a rotation as a quaternion.
Value ToWanted(const AnimationTrack& track, const Value& sampled) {
    // Euler keys are converted after sampling, so that both kinds of rotation track can be blended
    // and compared in one slot.
    const bool isEuler = track.property == AnimatedProperty::Rotation && !track.isQuaternion;
    return isEuler ? ToValue(Quat::Euler(ToVector(sampled))) : sampled;
}

}  // namespace

// A null clip keeps an empty entry, so that clip numbers still match the caller's list; showing it
// puts every slot at rest.
PoseBinding::PoseBinding(SceneObject& root, const std::vector<Asset<AnimationClip>>& clips)
    : _clips(clips.size()) {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i]) {
            for (const AnimationTrack& track : clips[i]->tracks) {
                _clips[i].tracks.push_back({&track, SlotFor(root, track)});
                _clips[i].end = std::max(_clips[i].end, track.keys.back().time);
            }
        }
    }
    // Needs the slots of all clips: run inside the loop above, it would miss those that later
    // clips add, and they would not go back to rest.
    for (BoundClip& clip : _clips) {
        FindMoving(clip);
    }
}

void PoseBinding::FindMoving(BoundClip& clip) const {
    std::vector<bool> isDriven(_slots.size());
    std::vector<bool> isMoving(_slots.size());
    for (const BoundTrack& bound : clip.tracks) {
        isDriven[bound.slot] = true;
        // One track that is not still makes the slot a moving one. Its still tracks are then
        // listed as well: the last track to set a slot wins, so leaving one out could change the
        // result.
        isMoving[bound.slot] = isMoving[bound.slot] || !bound.track->isStill;
    }
    for (const BoundTrack& bound : clip.tracks) {
        if (!isMoving[bound.slot]) {
            continue;
        }
        const auto sharesTimes = [&](const Timeline& timeline) {
            return bound.track->HasTimesOf(*timeline.track);
        };
        auto timeline = std::find_if(clip.timelines.begin(), clip.timelines.end(), sharesTimes);
        if (timeline == clip.timelines.end()) {
            timeline = clip.timelines.insert(timeline, {bound.track});
        }
        clip.moving.push_back({bound.track, std::uint32_t(bound.slot),
                               std::uint32_t(timeline - clip.timelines.begin())});
    }
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        if (!isDriven[slot]) {
            clip.undriven.push_back(slot);
        } else if (isMoving[slot]) {
            clip.movingSlots.push_back(std::uint32_t(slot));
        }
    }
}

// Copies what was last written, not the clip's own value, so a blend that interrupts another
// starts from the mixed pose on show.
void PoseBinding::BeginBlend() {
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        _kept[slot] = _slots[slot].shown;
    }
}

void PoseBinding::Show(int clip, float time, float weight) {
    BoundClip& bound = _clips[clip];
    // With an end of 2 s, going from 2.5 to 3.0 writes nothing, while a loop from 1.9 back to 0.1
    // or a jump from 2.5 to 1.0 samples again.
    if (weight >= 1.0f && clip == _settled && !_isInvalid) {
        // What is at rest or held still shows already. Past the end, nothing moves any more.
        if (time != _settledTime && (time < bound.end || _settledTime < bound.end)) {
            ShowMoving(bound, time);
        }
        _settledTime = time;
        return;
    }
    for (const std::size_t slot : bound.undriven) {
        _slots[slot].wanted = _rest[slot];
    }
    for (auto& [track, slot, nextKey] : bound.tracks) {
        _slots[slot].wanted = ToWanted(*track, track->Sample(time, nextKey));
    }
    // The short way above is closed while the flag is set, so the request holds until this full
    // pass takes it.
    const bool mustWrite = std::exchange(_isInvalid, false);
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        if (weight < 1.0f) {
            const bool isRotation = slot.property == AnimatedProperty::Rotation;
            slot.wanted = AnimationTrack::Mix(_kept[i], slot.wanted, weight, isRotation);
        }
        WriteChanged(slot, mustWrite);
    }
    // A blend leaves -1, so the first frame at full weight still goes over every slot and clears
    // the last mix from those the clip holds still.
    _settled = weight >= 1.0f ? clip : -1;
    _settledTime = time;
}

void PoseBinding::ShowMoving(BoundClip& clip, float time) {
    for (Timeline& timeline : clip.timelines) {
        timeline.track->Seek(time, timeline.nextKey);
    }
    for (const auto& [track, slot, timeline] : clip.moving) {
        const Value value = track->SampleAt(time, clip.timelines[timeline].nextKey);
        _slots[slot].wanted = ToWanted(*track, value);
    }
    for (const std::uint32_t slot : clip.movingSlots) {
        WriteChanged(_slots[slot], false);
    }
}

void PoseBinding::WriteChanged(Slot& slot, bool mustWrite) {
    if (mustWrite || slot.wanted != slot.shown) {
        if (Transform* transform = slot.transform.Get()) {
            // Has to come before `shown` is updated, because an offset is applied as the
            // difference between the two.
            Write(slot, *transform);
            slot.shown = slot.wanted;
        }
    }
}

std::size_t PoseBinding::SlotFor(SceneObject& root, const AnimationTrack& track) {
    SceneObject* object = root.Find(track.target);
    if (!object) {
        throw DataError(Format("a clip moves \"{0}\", which is not there", track.target))
            .At(root.Path());
    }
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].transform == &object->GetTransform() &&
            _slots[i].property == track.property) {
            return i;
        }
    }
    // The object's state at binding counts as rest. The three lists below grow together, as one
    // slot index serves them all.
    const Value rest = Read(*object, track.property);
    _slots.push_back({object->GetTransform(), track.property, rest, rest});
    _rest.push_back(rest);
    _kept.push_back(rest);
    return _slots.size() - 1;
}

Value PoseBinding::Read(const SceneObject& object, AnimatedProperty property) {
    const Transform& transform = object.GetTransform();
    switch (property) {
        case AnimatedProperty::Position:
            return ToValue(transform.LocalPosition());
        // An offset is relative to wherever the object is, so nothing is read from it.
        case AnimatedProperty::Offset:
            break;
        case AnimatedProperty::Rotation:
            return ToValue(transform.LocalRotation());
        case AnimatedProperty::Scale:
            return ToValue(transform.LocalScale());
        case AnimatedProperty::Active:
            return {object.IsActiveSelf() ? 1.0f : 0.0f};
        case AnimatedProperty::Alpha: {
            // A canvas group goes before a graphic here and in `Write`, so that both use the same
            // alpha.
            const auto* group = object.GetComponent<CanvasGroup>();
            return {group ? group->Alpha() : object.RequireComponent<Graphic>().Alpha()};
        }
        case AnimatedProperty::Color:
            return ToValue(object.RequireComponent<Graphic>().GetColor());
        case AnimatedProperty::Fill:
            return {object.RequireComponent<Image>().FillAmount()};
    }
    return {};
}

void PoseBinding::Write(const Slot& slot, Transform& transform) {
    SceneObject& object = transform.GetObject();
    const Value& value = slot.wanted;
    switch (slot.property) {
        case AnimatedProperty::Position:
            transform.SetLocalPosition(ToVector(value));
            break;
        case AnimatedProperty::Offset:
            // Adds only the change since the last write: at x = 10, with 2 shown and 5 wanted, the
            // object goes to 13. Movement from elsewhere is kept, and a forced write of an
            // unchanged offset adds nothing.
            transform.SetLocalPosition(transform.LocalPosition() + ToVector(value) -
                                       ToVector(slot.shown));
            break;
        case AnimatedProperty::Rotation:
            transform.SetLocalRotation(Quat{value[0], value[1], value[2], value[3]}.Normalized());
            break;
        case AnimatedProperty::Scale:
            transform.SetLocalScale(ToVector(value));
            break;
        case AnimatedProperty::Active:
            // A blended value has to fall on one side: 0.3 counts as off, 0.5 as on.
            object.SetActive(value[0] >= 0.5f);
            break;
        case AnimatedProperty::Alpha:
            if (auto* group = object.GetComponent<CanvasGroup>()) {
                group->SetAlpha(value[0]);
            } else {
                object.RequireComponent<Graphic>().SetAlpha(Clamp01(value[0]));
            }
            break;
        case AnimatedProperty::Color:
            object.RequireComponent<Graphic>().SetColor({value[0], value[1], value[2], value[3]});
            break;
        case AnimatedProperty::Fill:
            object.RequireComponent<Image>().SetFillAmount(value[0]);
            break;
    }
}

}  // namespace Engine
