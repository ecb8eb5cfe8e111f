/*
 * Plays one track: the constructor makes the behaviours and the mixer, Pose moves the play head
 * and calls the handlers in phases, and Stop exits the clips still entered. The track's clips,
 * inputs_ and mix_ share one index, so the clip list must keep its size and order during a play. A
 * handler may end the play through Stop, which raises take_; Pose compares it before each further
 * handler and gives up once it differs.
 */
#include "platform/animation/TrackGraph.hpp"

#include "platform/core/Lists.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/SceneObject.hpp"

TrackGraph::TrackGraph(std::shared_ptr<const TimelineTrack> track, float offset, SceneObject* bound)
    : track_(std::move(track)), offset_(offset), bound_(bound) {
    const std::vector<TimelineClip>& clips = track_->Clips();
    inputs_.reserve(clips.size());
    for (const TimelineClip& clip : clips) {
        // A clip without an asset keeps an empty slot, so the indexes still match. It is never
        // marked as entered, which is why the exit and frame calls need no null check.
        inputs_.push_back({.behaviour = clip.asset ? clip.asset->CreateBehaviour() : nullptr});
    }
    mixer_ = track_->CreateMixer(Lists::Count(clips));
    mix_.resize(clips.size());
}

ClipFrame TrackGraph::FrameOf(const TimelineClip& clip, float time) const {
    const float local = Math::Clamp(time - offset_ - clip.start, 0, clip.duration);
    return {.bound = bound_.Get(), .time = local, .duration = clip.duration, .weight = clip.WeightAt(local)};
}

void TrackGraph::Pose(float time, std::optional<float> from) {
    const std::vector<TimelineClip>& clips = track_->Clips();
    const unsigned take = take_;
    posedAt_ = time;
    const auto isUnder = [&](const TimelineClip& clip) {
        // The end is excluded, so of two clips that meet at 2 seconds only the later one is under
        // the play head at 2.
        return time >= offset_ + clip.start && time < offset_ + clip.End();
    };
    // Begun after the last pose and over by this one, so the play head never stood on it.
    const auto wasPassed = [&](const TimelineClip& clip) {
        return from && offset_ + clip.start > *from && offset_ + clip.End() <= time;
    };

    for (std::size_t i = 0; i < clips.size() && !IsInterrupted(take); ++i) {
        if (inputs_[i].isEntered && !isUnder(clips[i])) {
            // Cleared before the handler runs, so a Stop called from inside it does not send a
            // second exit.
            inputs_[i].isEntered = false;
            inputs_[i].behaviour->HandleClipExited(FrameOf(clips[i], time));
        }
    }
    for (std::size_t i = 0; i < clips.size() && !IsInterrupted(take); ++i) {
        ClipBehaviour* behaviour = inputs_[i].behaviour.get();
        if (!behaviour || inputs_[i].isEntered) {
            continue;
        }
        if (isUnder(clips[i])) {
            // Set before the handler runs, so a Stop called from inside it still sends this clip
            // its exit.
            inputs_[i].isEntered = true;
            behaviour->HandleClipEntered(FrameOf(clips[i], time));
        } else if (wasPassed(clips[i])) {
            const ClipFrame end = FrameOf(clips[i], offset_ + clips[i].End());
            behaviour->HandleClipEntered(end);
            for (const auto step : {&ClipBehaviour::HandleClipFrame, &ClipBehaviour::HandleClipExited}) {
                if (!IsInterrupted(take)) {
                    (behaviour->*step)(end);
                }
            }
        }
    }
    for (std::size_t i = 0; i < clips.size() && !IsInterrupted(take); ++i) {
        mix_[i] = {.behaviour = inputs_[i].behaviour.get(), .weight = 0};
        if (inputs_[i].isEntered) {
            const ClipFrame frame = FrameOf(clips[i], time);
            mix_[i].weight = frame.weight;
            inputs_[i].behaviour->HandleClipFrame(frame);
        }
    }
    if (!IsInterrupted(take) && mixer_) {
        mixer_->HandleMixFrame(bound_.Get(), mix_);
    }
}

void TrackGraph::Stop() {
    // Raised before any exit handler, so a Pose further up the call stack makes no more calls.
    ++take_;
    const std::vector<TimelineClip>& clips = track_->Clips();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (std::exchange(inputs_[i].isEntered, false)) {
            // Stop is given no time, so the exit frame uses that of the last Pose.
            inputs_[i].behaviour->HandleClipExited(FrameOf(clips[i], posedAt_));
        }
    }
}
