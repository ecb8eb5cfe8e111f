/*
 * Keeps a track and a delay as state so that the one-argument calls need just an animation name:
 * the caller sets the track, and for a queued animation the delay, before the call. The overloads
 * with more arguments ignore the stored values.
 */
#pragma once

#include "platform/scene/Component.hpp"

class Clip;
class CutoutCharacter;

/// Lets action lists and clips play the animations of the character on its object, if there is one.
class SkeletonAnimationHelper : public Component {
public:
    int trackIndex = 0;
    float delay = 0;

    // Clamped on reading as well as in the setter, because the public field can be set directly: a
    // `trackIndex` of -2 reads as track 0.
    int TrackIndex() const { return std::max(trackIndex, 0); }
    void SetTrackIndex(int index) { trackIndex = std::max(index, 0); }
    float Delay() const { return std::max(delay, 0.0f); }
    void SetDelay(float seconds) { delay = std::max(seconds, 0.0f); }

    void SetAnimation(int track, std::string_view animation, bool loop);
    void SetAnimation(int track, const Clip& animation, bool loop);
    void SetAnimation_Loop(std::string_view animation) { SetAnimation(TrackIndex(), animation, true); }
    void SetAnimation_Once(std::string_view animation) { SetAnimation(TrackIndex(), animation, false); }

    void AddAnimation(int track, std::string_view animation, bool loop, float afterSeconds);
    void AddAnimation(int track, const Clip& animation, bool loop, float afterSeconds);
    void AddAnimation_Loop(std::string_view animation) { AddAnimation(TrackIndex(), animation, true, Delay()); }
    void AddAnimation_Once(std::string_view animation) { AddAnimation(TrackIndex(), animation, false, Delay()); }

    void HandleCreated() override;

private:
    Ref<CutoutCharacter> character_;
};
