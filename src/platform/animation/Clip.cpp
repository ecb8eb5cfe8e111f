/*
 * Breaks every call of a clip's chain down into tracks of float keys, cues and placed timeline
 * tracks. Vectors and colours are split into one track per number, while rotations and sprites are
 * kept in a list and keyed by their index, which a driver turns back into a value. A track copies
 * `target_` when it is added, so `On` affects only the calls after it. Tracks and cues stretch the
 * length through `Lasting` as they come in. `Insert` copies another clip's parts, moved in time
 * and placed under the present target.
 */
#include "platform/animation/Clip.hpp"

#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/Image.hpp"

namespace {

using enum ObjectProperty;

/// The same times and eases with a part taken from each value.
template <class T, class Part, class Out = std::decay_t<std::invoke_result_t<Part, const T&>>>
Keyframes<Out> Select(const Keyframes<T>& keys, Part part) {
    Keyframes<Out> parts;
    parts.reserve(keys.size());
    // `part` must be called once per key and in order: `Rotation3D` and `Sprites` pass lambdas
    // that collect the values and return their index.
    for (const Keyframe<T>& key : keys) {
        parts.push_back({key.time, Out(std::invoke(part, key.value)), key.ease});
    }
    return parts;
}

// Overrides whatever ease the keys had, because a value between two sprite indices, or between on
// and off, has no meaning.
Keyframes<> Stepped(Keyframes<> keys) {
    for (Keyframe<float>& key : keys) {
        key.ease = Ease::Step;
    }
    return keys;
}

void ShowSprite(SceneObject& object, const Ref<Sprite>& sprite) {
    // An `Image` is preferred when the object has both.
    if (auto* image = object.Find<Image>()) {
        image->sprite = sprite;
    } else {
        object.Get<SpriteRenderer>().sprite = sprite;
    }
}

}  // namespace

Clip& Clip::On(std::string path) {
    // The origin is cleared, so a path does not build on the `On` before it:
    // `On("Lid").On("Hinge")` aims at "Hinge", not at "Lid/Hinge".
    target_ = {nullptr, std::move(path)};
    return *this;
}

Clip& Clip::On(SceneObject& object) {
    target_ = {object, {}};
    return *this;
}

Clip& Clip::On(const Component& component) {
    return On(component.Object());
}

Clip& Clip::Position(const Keyframes<Vector2>& keys) {
    return AddPair(X, Y, Mix::Replace, keys);
}

Clip& Clip::Position3D(const Keyframes<Vector3>& keys) {
    AddPair(X, Y, Mix::Replace, Select(keys, [](Vector3 value) { return Vector2(value); }));
    return PositionZ(Select(keys, &Vector3::z));
}

Clip& Clip::MoveBy3D(const Keyframes<Vector3>& keys) {
    AddPair(X, Y, Mix::AddToRest, Select(keys, [](Vector3 value) { return Vector2(value); }));
    return AddTrack(Z, Mix::AddToRest, Select(keys, &Vector3::z));
}

Clip& Clip::PositionZ(Keyframes<> keys) {
    return AddTrack(Z, Mix::Replace, std::move(keys));
}

Clip& Clip::PositionX(Keyframes<> keys) {
    return AddTrack(X, Mix::Replace, std::move(keys));
}

Clip& Clip::PositionY(Keyframes<> keys) {
    return AddTrack(Y, Mix::Replace, std::move(keys));
}

Clip& Clip::MoveBy(const Keyframes<Vector2>& keys) {
    return AddPair(X, Y, Mix::AddToRest, keys);
}

Clip& Clip::MoveByX(Keyframes<> keys) {
    return AddTrack(X, Mix::AddToRest, std::move(keys));
}

Clip& Clip::MoveByY(Keyframes<> keys) {
    return AddTrack(Y, Mix::AddToRest, std::move(keys));
}

Clip& Clip::Rotation(Keyframes<> keys) {
    return AddTrack(Angle, Mix::Replace, std::move(keys));
}

Clip& Clip::RotateBy(Keyframes<> keys) {
    return AddTrack(Angle, Mix::AddToRest, std::move(keys));
}

Clip& Clip::Rotation3D(const Keyframes<Quaternion>& keys) {
    // The driver is fed a position among the keys, its fraction eased, and turns between the two keys around it.
    std::vector<Quaternion> rotations;
    // The keys become 0, 1, 2 and so on, while the rotations themselves gather in the list that
    // the driver keeps.
    Keyframes<> places = Select(keys, [&](Quaternion rotation) {
        rotations.push_back(rotation);
        return static_cast<float>(rotations.size() - 1);
    });
    return AddDriver(std::move(places), [rotations = std::move(rotations)](SceneObject& target, float place) {
        if (rotations.empty()) {
            return;
        }
        const int last = static_cast<int>(rotations.size()) - 1;
        // `from` stops one short of the last key, so that the end is reached as a full turn
        // between the last two. With three rotations, place 1.25 turns a quarter of the way from 1
        // to 2, and place 2 gives `from` 1 and a fraction of 1. An ease that overshoots to 2.1
        // gives 1.1 and turns past the last key. A single rotation is used for both ends.
        const int from = Math::Clamp(Math::FloorToInt(place), 0, std::max(last - 1, 0));
        const int to = std::min(from + 1, last);
        target.SetLocalRotation(Math::SlerpUnclamped(rotations[from], rotations[to], place - static_cast<float>(from)));
    });
}

Clip& Clip::Scale(const Keyframes<>& keys) {
    return ScaleX(keys).ScaleY(keys);
}

Clip& Clip::ScaleX(Keyframes<> keys) {
    return AddTrack(ObjectProperty::ScaleX, Mix::Replace, std::move(keys));
}

Clip& Clip::ScaleY(Keyframes<> keys) {
    return AddTrack(ObjectProperty::ScaleY, Mix::Replace, std::move(keys));
}

Clip& Clip::ScaleBy(const Keyframes<>& keys) {
    AddTrack(ObjectProperty::ScaleX, Mix::MultiplyRest, keys);
    return AddTrack(ObjectProperty::ScaleY, Mix::MultiplyRest, keys);
}

Clip& Clip::StretchBy(const Keyframes<Vector2>& keys) {
    return AddPair(ObjectProperty::ScaleX, ObjectProperty::ScaleY, Mix::MultiplyRest, keys);
}

Clip& Clip::Squash(const Keyframes<>& keys) {
    // Width and height add up to 2: a height of 1.2 gives a width of 0.8, and 1 leaves both at
    // rest.
    AddTrack(ObjectProperty::ScaleX, Mix::MultiplyRest, Select(keys, [](float height) { return 2 - height; }));
    return AddTrack(ObjectProperty::ScaleY, Mix::MultiplyRest, keys);
}

Clip& Clip::Size(const Keyframes<Vector2>& keys) {
    return AddPair(ObjectProperty::Width, ObjectProperty::Height, Mix::Replace, keys);
}

Clip& Clip::Width(Keyframes<> keys) {
    return AddTrack(ObjectProperty::Width, Mix::Replace, std::move(keys));
}

Clip& Clip::Height(Keyframes<> keys) {
    return AddTrack(ObjectProperty::Height, Mix::Replace, std::move(keys));
}

Clip& Clip::Tint(const Keyframes<Color>& keys) {
    AddTrack(Red, Mix::Replace, Select(keys, &Color::r));
    AddTrack(Green, Mix::Replace, Select(keys, &Color::g));
    return AddTrack(Blue, Mix::Replace, Select(keys, &Color::b));
}

Clip& Clip::Alpha(Keyframes<> keys) {
    return AddTrack(ObjectProperty::Alpha, Mix::Replace, std::move(keys));
}

Clip& Clip::Active(const Keyframes<bool>& keys) {
    const auto toNumber = [](bool isActive) { return isActive ? 1.0f : 0.0f; };
    return AddTrack(ObjectProperty::Active, Mix::Replace, Stepped(Select(keys, toNumber)));
}

Clip& Clip::Sprites(const Keyframes<std::string>& keys) {
    std::vector<Ref<Sprite>> sprites;
    Keyframes<> indices = Select(keys, [&](const std::string& name) {
        // Sprites are looked up once, while the clip is being built, and the driver keeps the
        // references.
        sprites.emplace_back(Sprite::Named(name));
        return static_cast<float>(sprites.size() - 1);
    });
    return AddDriver(Stepped(std::move(indices)), [sprites = std::move(sprites)](SceneObject& target, float index) {
        ShowSprite(target, sprites.at(static_cast<std::size_t>(index)));
    });
}

Clip& Clip::Flipbook(const std::vector<std::string>& sprites, float framesPerSecond) {
    Keyframes<std::string> keys;
    for (const std::string& sprite : sprites) {
        // The size before the push is the index of this frame. Four sprites at 8 frames per second
        // get keys at 0, 0.125, 0.25 and 0.375.
        keys.push_back({static_cast<float>(keys.size()) / framesPerSecond, sprite});
    }
    // The last key only begins the last frame. Without this the example would end at 0.375 instead
    // of 0.5, and the last sprite would not get its share.
    return Sprites(keys).Lasting(static_cast<float>(keys.size()) / framesPerSecond);
}

Clip& Clip::Loop() {
    isLooping_ = true;
    return *this;
}

Clip& Clip::Lasting(float seconds) {
    // Only ever lengthens: asking for 0.2 seconds of a clip that lasts 0.5 changes nothing.
    length_ = std::max(length_, seconds);
    return *this;
}

Clip& Clip::Named(std::string name) {
    name_ = std::move(name);
    return *this;
}

// The other clip's name and looping are not taken over.
Clip& Clip::Insert(float time, const Clip& clip) {
    for (const Track& track : clip.tracks_) {
        InsertTrack(time, track);
    }
    for (const Cue& cue : clip.cues_) {
        AddCue(time + cue.time).AddAll(cue.event);
    }
    for (const PlacedTrack& placed : clip.timelineTracks_) {
        // The timeline track is shared with the other clip, not copied; only its target and start
        // are new.
        timelineTracks_.push_back({Placed(placed.target), placed.track, time + placed.start});
        Lasting(time + placed.start + placed.track->End());
    }
    // The other clip's ending becomes an ordinary cue. The cue is added even when nothing
    // subscribes, so the full length counts: a clip of 0.4 seconds inserted at 0.5 makes this one
    // last at least 0.9.
    AddCue(time + clip.length_).AddAll(clip.ending_);
    return *this;
}

Clip::Target Clip::Placed(const Target& target) const {
    // A target that names an object stays as it is. Only paths from the player's own object are
    // moved under `target_`: "Arm" inserted after `On("Body")` becomes "Body/Arm", and no slash is
    // added when either part is empty.
    if (target.origin.GetIdentity().IsSet()) {
        return target;
    }
    const char* separator = target_.path.empty() || target.path.empty() ? "" : "/";
    return {target_.origin, target_.path + separator + target.path};
}

void Clip::InsertTrack(float time, Track track) {
    track.target = Placed(track.target);
    track.keys = Keys::After(time, std::move(track.keys));
    track.start += time;
    // Moves along with the start, so handovers inside an inserted clip keep their distance.
    // Infinity stays infinity.
    track.supersededAt += time;
    for (Track& other : tracks_) {
        // Drivers are left out because their property is only a placeholder.
        if (!track.driver && !other.driver && other.target == track.target && other.property == track.property) {
            // Whichever starts first yields when the other starts. With tracks starting at 0 and
            // 2, one inserted at 1 ends the first at 1 and is itself superseded at 2. On equal
            // starts the newly inserted track wins. The minimum keeps an earlier handover that was
            // already found.
            Track& earlier = other.start <= track.start ? other : track;
            earlier.supersededAt = std::min(earlier.supersededAt, std::max(other.start, track.start));
        }
    }
    tracks_.push_back(std::move(track));
}

Clip& Clip::AddTrack(ObjectProperty property, Mix mix, Keyframes<> keys) {
    // Takes the last key as the latest, so keys must be in order of time.
    Lasting(keys.empty() ? 0 : keys.back().time);
    tracks_.push_back({.target = target_, .keys = std::move(keys), .property = property, .mix = mix});
    return *this;
}

Clip& Clip::AddPair(ObjectProperty x, ObjectProperty y, Mix mix, const Keyframes<Vector2>& keys) {
    AddTrack(x, mix, Select(keys, [](Vector2 value) { return value.x; }));
    return AddTrack(y, mix, Select(keys, [](Vector2 value) { return value.y; }));
}

Clip& Clip::AddDriver(Keyframes<> keys, Driver driver) {
    AddTrack({}, Mix::Replace, std::move(keys));
    // Relies on `AddTrack` having just put the new track at the back.
    tracks_.back().driver = std::move(driver);
    return *this;
}

Clip& Clip::AddTimelineTrack(std::shared_ptr<const TimelineTrack> track) {
    Lasting(track->End());
    timelineTracks_.push_back({target_, std::move(track)});
    return *this;
}

Event<>& Clip::AddCue(float time) {
    Lasting(time);
    // The upper bound puts a cue after those of the same time, so they stay in the order they were
    // added. The reference points into the vector and must be used before another cue is added.
    return cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time})->event;
}
