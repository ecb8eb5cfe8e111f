/*
 * Runs timelines one at a time on a single playhead, made on the first play, and raises Finished
 * from the end of each.
 */
#include "platform/animation/Director.hpp"

void Director::Play(Timeline timeline) {
    if (!playhead_) {
        playhead_.emplace(rig_, Object());
    }
    rig_.RestWhereShown();
    // Read now, because the timeline is moved away before the options are built.
    const bool loop = timeline.IsLooping();
    timeline.AtEnd(*this, [this] { Finished.Raise(); });
    playhead_->Start(std::make_shared<Timeline>(std::move(timeline)), {.loop = loop, .restsTheOthers = false});
    playhead_->Pose();
}

void Director::Stop() {
    if (playhead_) {
        playhead_->Stop();
    }
}

void Director::Seek(float time) {
    if (playhead_ && playhead_->CurrentClip()) {
        playhead_->Seek(time);
        // Seeking only sets the time; this shows the new pose without waiting for the next frame.
        playhead_->Pose();
    }
}

void Director::HandleAnimate() {
    if (IsPlaying()) {
        playhead_->Advance(unscaledTime ? Time::RealDelta() : Time::Delta());
    }
}
