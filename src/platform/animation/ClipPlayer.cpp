/*
 * Plays one clip at a time on its object. A request goes from `Play` through `Start` to `Begin`,
 * which creates the playhead on first use and poses the object at once. While the player is
 * disabled, `Start` only remembers the clip, and `HandleEnabled` begins it later. `HandleAnimate`
 * then moves the playhead on.
 */
#include "platform/animation/ClipPlayer.hpp"

#include "platform/core/Failures.hpp"

ClipPlayer& ClipPlayer::Add(Clip clip) {
    const ClipSet::Entry added = clips_.Add(std::move(clip));
    // The first clip added is the default, and adding another of the same name replaces it.
    if (!default_ || default_->Name() == added->Name()) {
        default_ = added;
    }
    return *this;
}

void ClipPlayer::SetDefaultClip(Clip clip) {
    default_ = clips_.Add(std::move(clip));
}

float ClipPlayer::Length(std::string_view name) const {
    const ClipSet::Entry clip = clips_.Require(name, *this);
    return clip ? clip->Length() : 0;
}

void ClipPlayer::Play() {
    if (!default_) {
        Failures::Report(Describe() + " has no clip");
    }
    Start(default_);
}

void ClipPlayer::Play(std::string_view name) {
    Start(clips_.Require(name, *this));
}

void ClipPlayer::Restart() {
    // `Start` ignores a clip that is already playing, so it has to be rewound separately.
    Rewind();
    Play();
}

void ClipPlayer::Rewind() {
    if (playhead_ && playhead_->IsMoving()) {
        playhead_->Seek(0);
    }
}

void ClipPlayer::Stop() {
    isWaitingToRun_ = false;
    if (playhead_) {
        playhead_->Stop();
    }
}

bool ClipPlayer::IsPlaying() const {
    return isWaitingToRun_ || (playhead_ && playhead_->IsMoving());
}

void ClipPlayer::Sample(float time) {
    if (default_) {
        current_ = default_;
        // `Begin` applies the pose, and stopping at once leaves it standing.
        Begin(time);
        Stop();
    }
}

void ClipPlayer::Start(const ClipSet::Entry& clip) {
    if (!clip || (clip == current_ && IsPlaying())) {
        return;
    }
    current_ = clip;
    isWaitingToRun_ = !isRunning_;
    if (isRunning_) {
        Begin(0);
    }
}

void ClipPlayer::Begin(float time) {
    if (!playhead_) {
        playhead_.emplace(rig_, Object());
    }
    // `IsMoving` is read before the new start, so it tells whether a clip is being interrupted.
    playhead_->Start(current_, {.loop = current_->IsLooping(), .time = time, .restsTheOthers = playhead_->IsMoving()});
    playhead_->Pose();
}

void ClipPlayer::HandleEnabled() {
    isRunning_ = true;
    // A clip asked for while disabled goes before the default one.
    if (std::exchange(isWaitingToRun_, false)) {
        Begin(0);
    } else if (playOnEnable) {
        Play();
    }
}

void ClipPlayer::HandleAnimate() {
    if (IsPlaying()) {
        playhead_->Advance((unscaledTime ? Time::RealDelta() : Time::Delta()) * speed);
    }
}

void ClipPlayer::HandleDisabled() {
    // Must be read before `Stop` clears it. A clip that had already ended keeps its last pose.
    const bool isCutShort = IsPlaying();
    isRunning_ = false;
    Stop();
    if (isCutShort) {
        rig_.Restore(Object());
    }
}

ClipPlayer& Animate(SceneObject& object, Clip clip) {
    auto& player = object.Add<ClipPlayer>(std::move(clip));
    player.playOnEnable = true;
    // Waits for the enabling if the player is not running yet.
    player.Play();
    return player;
}
