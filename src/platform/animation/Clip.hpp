#pragma once

#include "platform/animation/AnimatedProperty.hpp"
#include "platform/animation/Keys.hpp"
#include "platform/animation/TimelineTrack.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Math.hpp"

#include <limits>
#include <string>

class Component;

/// A keyframed animation, written as one chain and handed to an `Animator`, a `ClipPlayer`, a `Director` or a
/// `CutoutCharacter`. It is a plain value, so a function can return one for many recipes to share.
///
///     Clip("Hit")
///         .Scale({{0, 1}, {0.1f, 1.2f, Ease::Out}, {0.3f, 1}})          // the player's own object
///         .On("Lid").RotateBy(Keys::Shake(12, 0.4f))                    // a child, by path or by reference
///         .On(glow).Alpha(Keys::Pulse(0, 1, 0.4f))
///         .At(0.1f, toaster, &Toaster::Release)
///         .AtEnd(root, &SceneObject::SetActive, false)
///
/// The "By" tracks count from the pose that the object has at rest, so they work wherever it was placed.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::string name) : name_(std::move(name)) {}

    // --- The object that the following tracks move ---

    Clip& On(std::string path);
    Clip& On(SceneObject& object);
    Clip& On(const Component& component);

    // --- Tracks ---

    /// The anchored position of an interface object, else the local position.
    Clip& Position(const Keyframes<Vector2>& keys);
    /// The local position in three dimensions: x and y as `Position` has them, and z.
    Clip& Position3D(const Keyframes<Vector3>& keys);
    Clip& MoveBy3D(const Keyframes<Vector3>& keys);
    Clip& PositionZ(Keyframes<> keys);
    Clip& PositionX(Keyframes<> keys);
    Clip& PositionY(Keyframes<> keys);
    Clip& MoveBy(const Keyframes<Vector2>& keys);
    Clip& MoveByX(Keyframes<> keys);
    Clip& MoveByY(Keyframes<> keys);

    /// Degrees counter-clockwise.
    Clip& Rotation(Keyframes<> keys);
    Clip& RotateBy(Keyframes<> keys);
    /// The local rotation in three dimensions, turning the shortest way from key to key. The last one shown stays.
    Clip& Rotation3D(const Keyframes<Quaternion>& keys);

    Clip& Scale(const Keyframes<>& keys);
    Clip& ScaleX(Keyframes<> keys);
    Clip& ScaleY(Keyframes<> keys);
    /// Multiples of the scale at rest.
    Clip& ScaleBy(const Keyframes<>& keys);
    Clip& StretchBy(const Keyframes<Vector2>& keys);
    /// Multiples of the height at rest; the width goes the other way, as with something soft.
    Clip& Squash(const Keyframes<>& keys);

    /// Of a `UiRect`, else of a sliced or tiled sprite.
    Clip& Size(const Keyframes<Vector2>& keys);
    Clip& Width(Keyframes<> keys);
    Clip& Height(Keyframes<> keys);

    /// Red, green and blue; `Alpha` is a track of its own.
    Clip& Tint(const Keyframes<Color>& keys);
    Clip& Alpha(Keyframes<> keys);
    Clip& Active(const Keyframes<bool>& keys);

    /// Shows sprites, by name, on an image or a sprite renderer. The last one shown stays.
    Clip& Sprites(const Keyframes<std::string>& keys);
    Clip& Flipbook(const std::vector<std::string>& sprites, float framesPerSecond);

    /// Feeds a float field, a setter or a lambda for as long as `owner` lives. The last value stays.
    ///
    ///     .Drive(arrow, &Image::fillAmount, Keys::Ramp(0, 1, 0.5f))
    template <class Owner, class Setter>
    Clip& Drive(Owner& owner, Setter setter, Keyframes<> keys) {
        return AddDriver(std::move(keys), [owner = Ref<Owner>(owner), setter](SceneObject&, float value) {
            if (owner) {
                Feed(*owner, setter, value);
            }
        });
    }

    /// A track of clips with behaviours of their own, bound to the object chosen by `On`. See TimelineTrack.hpp.
    template <std::derived_from<TimelineTrack> Track>
    Clip& Add(Track track) {
        return AddTimelineTrack(std::make_shared<const Track>(std::move(track)));
    }

    // --- Events. They take what `Event::Add` takes, and are raised with or without a display. ---

    template <class... Subscription>
    Clip& At(float time, Subscription&&... subscription) {
        AddCue(time).Add(std::forward<Subscription>(subscription)...);
        return *this;
    }

    template <class... Subscription>
    Clip& AtEnd(Subscription&&... subscription) {
        ending_.Add(std::forward<Subscription>(subscription)...);
        return *this;
    }

    // --- The whole ---

    Clip& Loop();
    /// Makes it last at least this long. Otherwise it ends with its last key or event.
    Clip& Lasting(float seconds);
    Clip& Named(std::string name);
    /// Plays another clip as part of this one. Its paths start at the object chosen by `On`.
    Clip& Insert(float time, const Clip& clip);
    /// Inserts a clip at the present end.
    Clip& Append(const Clip& clip) { return Insert(length_, clip); }

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool IsLooping() const { return isLooping_; }

private:
    friend class Playhead;

    enum class Mix : std::uint8_t { Replace, AddToRest, MultiplyRest };
    using Driver = std::function<void(SceneObject& target, float value)>;

    /// A path from an object, or from the player's own when none is named.
    struct Target {
        Ref<SceneObject> origin;
        std::string path;

        bool operator==(const Target&) const = default;
    };

    struct Track {
        Target target;
        Keyframes<> keys;
        ObjectProperty property{};
        Mix mix = Mix::Replace;
        /// Takes the place of the property when set.
        Driver driver;
        /// An inserted track is in charge from its start until a later one takes over the same property.
        float start = 0;
        float supersededAt = std::numeric_limits<float>::infinity();
    };

    struct Cue {
        float time = 0;
        Event<> event;
    };

    struct PlacedTrack {
        Target target;
        std::shared_ptr<const TimelineTrack> track;
        float start = 0;
    };

    template <class Owner, class Setter>
    static void Feed(Owner& owner, const Setter& setter, float value) {
        if constexpr (std::is_member_object_pointer_v<Setter>) {
            owner.*setter = value;
        } else if constexpr (std::is_member_function_pointer_v<Setter>) {
            (owner.*setter)(value);
        } else {
            setter(value);
        }
        if constexpr (std::derived_from<Owner, IAnimationListener>) {
            static_cast<IAnimationListener&>(owner).HandleAnimated();
        }
    }

    Clip& AddTrack(ObjectProperty property, Mix mix, Keyframes<> keys);
    Clip& AddPair(ObjectProperty x, ObjectProperty y, Mix mix, const Keyframes<Vector2>& keys);
    Clip& AddDriver(Keyframes<> keys, Driver driver);
    Clip& AddTimelineTrack(std::shared_ptr<const TimelineTrack> track);
    Target Placed(const Target& target) const;
    Event<>& AddCue(float time);
    void InsertTrack(float time, Track track);

    std::string name_;
    Target target_;
    std::vector<Track> tracks_;
    /// In order of time.
    std::vector<Cue> cues_;
    std::vector<PlacedTrack> timelineTracks_;
    Event<> ending_;
    float length_ = 0;
    bool isLooping_ = false;
};

/// A long clip put together with `Insert` and `Append`, for a `Director`.
using Timeline = Clip;
