#pragma once

#include <memory>
#include <span>
#include <vector>

class SceneObject;

/// Where a clip of a track stands in this frame, as its behaviour is told.
struct ClipFrame {
    /// The track's object; null for a track that is bound to none, or to one that is gone.
    SceneObject* bound = nullptr;
    /// Seconds since the clip began, from 0 to its duration.
    float time = 0;
    float duration = 0;
    /// From 0 to 1 while it blends in and out, else 1.
    float weight = 1;
};

/// What one clip of a track does while the play head is on it. A fresh one is made for each clip every time a
/// `Director` starts the timeline, so what it remembers lasts for that play, through any jumps of the play head.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    /// The play head came onto the clip.
    virtual void HandleClipEntered(const ClipFrame& /*frame*/) {}
    /// Each frame that the play head is on the clip, the first one included. A clip that one step passes over
    /// entirely still has one frame, at its end.
    virtual void HandleClipFrame(const ClipFrame& /*frame*/) {}
    /// The play head left the clip, or the play stopped while on it.
    virtual void HandleClipExited(const ClipFrame& /*frame*/) {}
};

/// The settings of a clip, which make its behaviour. Shared by every play and every copy of the timeline.
class ClipAsset {
public:
    virtual ~ClipAsset() = default;

    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour() const = 0;
};

/// One input of a track's mixer: the behaviour of a clip, in the track's order, and its weight in this frame.
struct MixerInput {
    ClipBehaviour* behaviour = nullptr;
    /// 0 while the play head is off the clip.
    float weight = 0;
};

/// The behaviour of a whole track, which can blend what its clips say. Every frame of the play, after the clips.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;

    virtual void HandleMixFrame(SceneObject* /*bound*/, std::span<const MixerInput> /*inputs*/) {}
};

/// A clip on a track: when it plays, for how long, and what makes its behaviour.
struct TimelineClip {
    float start = 0;
    float duration = 0;
    std::shared_ptr<const ClipAsset> asset;
    /// Seconds over which its weight rises from 0 at its start, and falls to 0 at its end.
    float blendIn = 0;
    float blendOut = 0;

    float End() const { return start + duration; }
    /// At a time since the clip began.
    float WeightAt(float time) const;
};

/// A row of clips in a timeline, bound to the object that `Clip::On` chose before it was added. A kind of track that
/// needs its own mixer derives from this one:
///
///     class SwitchTrack : public TimelineTrack {
///         std::unique_ptr<TrackMixer> CreateMixer(int inputCount) const override;
///     };
///
///     SwitchTrack track;
///     track.AddClip(1, 0.5f, std::make_shared<SwitchAsset>(/*activate=*/false));
///     Timeline opening;
///     opening.On(gate).Add(track);
///     director.Play(opening);
class TimelineTrack {
public:
    virtual ~TimelineTrack() = default;

    /// Clips may overlap, and are given to the mixer in the order of adding.
    TimelineTrack& AddClip(TimelineClip clip);
    TimelineTrack& AddClip(float start, float duration, std::shared_ptr<const ClipAsset> asset) {
        return AddClip({.start = start, .duration = duration, .asset = std::move(asset)});
    }

    const std::vector<TimelineClip>& Clips() const { return clips_; }
    /// The end of its last clip.
    float End() const;

    /// Made with the clips' behaviours each time the timeline starts; `inputCount` is the number of clips. This one
    /// mixes nothing.
    virtual std::unique_ptr<TrackMixer> CreateMixer(int inputCount) const;

private:
    std::vector<TimelineClip> clips_;
};
