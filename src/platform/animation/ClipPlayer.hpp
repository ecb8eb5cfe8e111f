#pragma once

#include "platform/animation/ClipSet.hpp"
#include "platform/animation/Playhead.hpp"
#include "platform/animation/Rig.hpp"
#include "platform/scene/Component.hpp"

#include <optional>

/// Plays one clip at a time, when told to. A clip that ends keeps its last pose; one that is cut short by another, or
/// by its object being switched off, goes back to rest.
///
///     graphic.shake = root.Add<ClipPlayer>(Clip("Shake").RotateBy(Keys::Shake(8, 0.3f)));
///     Animate(rays, Clip().Rotation(Keys::Ramp(0, 360, 9, Ease::Linear)).Loop());
class ClipPlayer final : public Component {
public:
    bool playOnEnable = false;
    float speed = 1;
    /// Plays on while the game is paused.
    bool unscaledTime = false;

    ClipPlayer() = default;
    explicit ClipPlayer(Clip clip) { Add(std::move(clip)); }

    /// The first one added is the default clip.
    ClipPlayer& Add(Clip clip);
    void SetDefaultClip(Clip clip);
    bool HasClip(std::string_view name) const { return clips_.Find(name) != nullptr; }
    /// The length of the default clip; 0 without one.
    float Length() const { return default_ ? default_->Length() : 0; }
    float Length(std::string_view name) const;

    /// A clip that is playing already goes on. On an inactive object, it starts when the object is switched on.
    void Play();
    void Play(std::string_view name);
    /// Plays the default clip from its start, whether or not it is playing.
    void Restart();
    /// Takes the playing clip back to its start.
    void Rewind();
    /// Leaves the pose as it is.
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const { return IsPlaying() && current_->Name() == name; }

    /// Stops, and shows the default clip as it is at `time`. No event is raised.
    void Sample(float time);

    void HandleEnabled() override;
    void HandleAnimate() override;
    void HandleDisabled() override;

private:
    void Start(const ClipSet::Entry& clip);
    void Begin(float time);

    ClipSet clips_;
    ClipSet::Entry default_;
    ClipSet::Entry current_;
    Rig rig_;
    /// Made on first use, since a component has no object while it is being constructed.
    std::optional<Playhead> playhead_;
    bool isRunning_ = false;
    bool isWaitingToRun_ = false;
};

/// Gives an object a clip that plays whenever the object is switched on.
ClipPlayer& Animate(SceneObject& object, Clip clip);
