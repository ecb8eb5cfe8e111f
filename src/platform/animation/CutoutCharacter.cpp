/*
 * Turns requests by track number into playheads that all write to one shared rig. A request looks
 * up its clip, makes the track on first use, and either starts the clip at once or queues it. Each
 * animate step advances the tracks in ascending order, so a higher one writes later and wins; a
 * queued entry takes over once its delay or the end of a lap is reached.
 */
#include "platform/animation/CutoutCharacter.hpp"

CutoutCharacter& CutoutCharacter::Add(Clip animation) {
    if (startingAnimation.empty()) {
        // The name has to be read before the clip is moved into the set.
        startingAnimation = animation.Name();
    }
    animations_.Add(std::move(animation));
    return *this;
}

void CutoutCharacter::SetAnimation(int track, std::string_view animation, bool loop, float time, float timeScale) {
    if (const ClipSet::Entry clip = animations_.Require(animation, *this)) {
        Track& chosen = TrackAt(track);
        chosen.queue.clear();
        Begin(chosen, {clip, loop}, time);
        // Begin puts the scale back to 1, so the caller's value must be set after it.
        chosen.timeScale = timeScale;
    }
}

void CutoutCharacter::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    if (const ClipSet::Entry clip = animations_.Require(animation, *this)) {
        TrackAt(track).queue.push_back({clip, loop, delay});
    }
}

std::string_view CutoutCharacter::CurrentAnimation(int track) const {
    const auto found = tracks_.find(track);
    const Clip* clip = found == tracks_.end() ? nullptr : found->second.playhead.CurrentClip();
    return clip ? std::string_view(clip->Name()) : std::string_view();
}

float CutoutCharacter::TimeScale(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? 1 : found->second.timeScale;
}

CutoutCharacter::Track& CutoutCharacter::TrackAt(int index) {
    return tracks_.try_emplace(index, Track{Playhead(rig_, Object())}).first->second;
}

void CutoutCharacter::Begin(Track& track, const Entry& entry, float time) {
    // A track without a clip has nothing to blend from, so its first animation starts without a
    // fade.
    const float fade = track.playhead.CurrentClip() ? mixDuration : 0;
    track.timeScale = 1;
    track.playhead.Start(entry.clip, {.loop = entry.loop, .time = time, .fade = fade});
    track.playhead.Pose();
}

void CutoutCharacter::HandleEnabled() {
    if (tracks_.empty() && !startingAnimation.empty()) {
        Loop(startingAnimation);
    }
}

void CutoutCharacter::HandleAnimate() {
    const float delta = unscaledTime ? Time::RealDelta() : Time::Delta();
    rig_.BeginPass();
    for (auto& [index, track] : tracks_) {
        Advance(track, delta * track.timeScale);
    }
}

void CutoutCharacter::Advance(Track& track, float seconds) {
    Playhead& playhead = track.playhead;
    // Taken before the step: a loop that goes from 0.9 to 1.1 laps gives 0 here, and 1.1 >= 0 + 1
    // then counts as its end.
    const float lap = std::floor(playhead.NormalizedTime());
    if (!playhead.IsMoving()) {
        playhead.Pose();  // A finished animation still holds its limbs against the lower tracks.
    }
    playhead.Advance(seconds);
    if (track.queue.empty()) {
        return;
    }
    // A copy, since the queue's own entry is erased before Begin reads it.
    const Entry next = track.queue.front();
    const bool isAtEnd = !playhead.IsMoving() || playhead.NormalizedTime() >= lap + 1;
    if (next.delay > 0 ? playhead.Elapsed() >= next.delay : isAtEnd) {
        track.queue.erase(track.queue.begin());
        Begin(track, next, 0);
    }
}
