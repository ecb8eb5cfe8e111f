#pragma once

#include "platform/animation/TimelineTrack.hpp"

namespace Kit {

/// What one clip of the track does: the first frame that the play head is on it, it switches the track's object on
/// or off, and then never again in that play, even when the play head comes back onto it.
class ToggleSceneObjectBehaviour final : public ClipBehaviour {
public:
    bool activate = true;
    bool triggered = false;

    void HandleClipFrame(const ClipFrame& frame) override;
};

/// A clip that switches the track's object on, or off. It does not blend: its weight is not read.
class ToggleSceneObjectAsset final : public ClipAsset {
public:
    bool activate = true;

    ToggleSceneObjectAsset() = default;
    explicit ToggleSceneObjectAsset(bool activateObject) : activate(activateObject) {}

    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override;
};

/// Mixes nothing: each clip acts alone.
class ToggleSceneObjectMixer final : public TrackMixer {
public:
    explicit ToggleSceneObjectMixer(int clipCount) : inputCount(clipCount) {}

    /// One input for each clip of the track.
    int inputCount;
};

/// A track of clips that switch its object on and off:
///
///     ToggleSceneObjectTrack blink;
///     blink.AddToggle(1, false).AddToggle(2, true);
///     director.Play(Timeline().On(lantern).Add(blink));
class ToggleSceneObjectTrack final : public TimelineTrack {
public:
    /// A short clip at `start` that switches the object to `activate`.
    ToggleSceneObjectTrack& AddToggle(float start, bool activate, float duration = kToggleDuration);

    std::unique_ptr<TrackMixer> CreateMixer(int inputCount) const override;

private:
    static constexpr float kToggleDuration = 0.1f;
};

}  // namespace Kit
