/*
 * Keeps a track's clips in the order they were added, and works out a clip's blend weight and the
 * track's end.
 */
#include "platform/animation/TimelineTrack.hpp"

#include "platform/core/Math.hpp"

#include <algorithm>

float TimelineClip::WeightAt(float time) const {
    const float in = blendIn > 0 ? Math::Clamp01(time / blendIn) : 1;
    const float out = blendOut > 0 ? Math::Clamp01((duration - time) / blendOut) : 1;
    // The lower ramp wins: with duration 2, blendIn 1 and blendOut 2, time 0.5 gives min(0.5,
    // 0.75) = 0.5.
    return std::min(in, out);
}

TimelineTrack& TimelineTrack::AddClip(TimelineClip clip) {
    clips_.push_back(std::move(clip));
    return *this;
}

float TimelineTrack::End() const {
    float end = 0;
    for (const TimelineClip& clip : clips_) {
        end = std::max(end, clip.End());
    }
    return end;
}

std::unique_ptr<TrackMixer> TimelineTrack::CreateMixer(int /*inputCount*/) const {
    return std::make_unique<TrackMixer>();
}
