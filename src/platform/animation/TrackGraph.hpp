#pragma once

#include "platform/animation/TimelineTrack.hpp"
#include "platform/core/Ref.hpp"

#include <optional>

/// One track of a timeline in play: a behaviour for each of its clips, its mixer, and which clips the play head is on.
/// A `Playhead` makes one for every track each time it starts a clip that has them.
class TrackGraph {
public:
    /// `offset` is where the track begins in the timeline.
    TrackGraph(std::shared_ptr<const TimelineTrack> track, float offset, SceneObject* bound);

    /// Brings the clips to `time` of the timeline. The clips that the play head has left hear of it first, then those
    /// that it came onto, then every clip under it, and last the mixer. After a step forward from `from`, a clip that
    /// the step passed over whole is played too; after a jump there is no `from`.
    void Pose(float time, std::optional<float> from);
    /// Tells the clips that the play head is on that it has left them.
    void Stop();

private:
    struct Input {
        std::unique_ptr<ClipBehaviour> behaviour;
        bool isEntered = false;
    };

    ClipFrame FrameOf(const TimelineClip& clip, float time) const;
    /// Whether a handler has stopped the play since `take`.
    bool IsInterrupted(unsigned take) const { return take != take_; }

    std::shared_ptr<const TimelineTrack> track_;
    float offset_ = 0;
    Ref<SceneObject> bound_;
    std::vector<Input> inputs_;
    std::unique_ptr<TrackMixer> mixer_;
    std::vector<MixerInput> mix_;
    float posedAt_ = 0;
    unsigned take_ = 0;
};
