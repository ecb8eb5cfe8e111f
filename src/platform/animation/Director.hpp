#pragma once

#include "platform/animation/Playhead.hpp"
#include "platform/animation/Rig.hpp"
#include "platform/scene/Component.hpp"

#include <optional>

/// Plays the timelines of a cut scene, one after another. Each takes the stage as the last one left it, so its "By"
/// tracks count from there.
///
///     Timeline rescue;
///     rescue.On(dog).Insert(0, Walk(300)).Append(Hop()).At(1.2f, cat, &CutoutCharacter::Loop, "cheer");
///     director.Play(rescue);
///
/// Its timeline tracks (see TimelineTrack.hpp) get fresh behaviours with every `Play`, which keep what they remember
/// through `Seek` and hear that the play head left them when it stops.
class Director final : public Component {
public:
    /// Plays on while the game is paused.
    bool unscaledTime = false;
    Event<> Finished;

    void Play(Timeline timeline);
    void Stop();
    /// Jumps to a time of the timeline, as a scrub does, and plays on from there. The events in between are not
    /// raised.
    void Seek(float time);
    bool IsPlaying() const { return playhead_ && playhead_->IsMoving(); }
    float Elapsed() const { return playhead_ ? playhead_->Elapsed() : 0; }

    void HandleAnimate() override;
    void HandleDisabled() override { Stop(); }

private:
    Rig rig_;
    std::optional<Playhead> playhead_;
};
