#pragma once

#include "platform/animation/ClipSet.hpp"
#include "platform/animation/Playhead.hpp"
#include "platform/animation/Rig.hpp"
#include "platform/scene/Component.hpp"

#include <map>

/// A character made of pictures pinned to each other: its child objects are the limbs, each with its origin at the
/// joint, and its animations are clips that turn and move them. Animations play on numbered tracks, blend into each
/// other and can be queued; a higher track wins where two move the same limb.
///
///     auto& owl = root.Add<CutoutCharacter>();
///     owl.Add(Clip("idle").On("Body").Squash(Keys::Pulse(1, 0.96f, 2)).On("Body/Head").RotateBy(Keys::Wave(4, 2)));
///     owl.SetAnimation(0, "takeOff", false);
///     owl.AddAnimation(0, "fly", true);
class CutoutCharacter final : public Component {
public:
    /// Loops on track 0 whenever the character is switched on with nothing to play. It starts as the first one added.
    std::string startingAnimation;
    /// Seconds over which one animation gives way to the next.
    float mixDuration = 0.15f;
    /// Plays on while the game is paused.
    bool unscaledTime = false;

    CutoutCharacter& Add(Clip animation);

    /// Replaces what the track is playing and has queued. `time` is where it starts, in seconds.
    void SetAnimation(int track, std::string_view animation, bool loop, float time = 0, float timeScale = 1);
    /// Queues an animation to follow the last one of the track: when that has played for `delay` seconds, or without
    /// a delay when it next reaches its end.
    void AddAnimation(int track, std::string_view animation, bool loop, float delay = 0);

    // For events and timelines; both use track 0.
    void Loop(std::string_view animation) { SetAnimation(0, animation, true); }
    void PlayOnce(std::string_view animation) { SetAnimation(0, animation, false); }

    /// Empty when the track has none.
    std::string_view CurrentAnimation(int track = 0) const;
    float TimeScale(int track = 0) const;

    void HandleEnabled() override;
    void HandleAnimate() override;

private:
    struct Entry {
        ClipSet::Entry clip;
        bool loop = false;
        float delay = 0;
    };

    struct Track {
        Playhead playhead;
        float timeScale = 1;
        std::vector<Entry> queue;
    };

    Track& TrackAt(int index);
    void Begin(Track& track, const Entry& entry, float time);
    void Advance(Track& track, float seconds);

    ClipSet animations_;
    Rig rig_;
    std::map<int, Track> tracks_;
};
