/*
 * Lets events drive animation: it sets one animator parameter, plays clips, and passes on the
 * animator's `Posed` event as `onIkPass`.
 */
#include "framework/helpers/AnimationHelpers.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/animation/ClipPlayer.hpp"

void AnimatorParamSetter::SetBool(bool value) {
    animator->SetBool(key, value);
}

void AnimatorParamSetter::SetFloat(float value) {
    animator->SetFloat(key, value);
}

void AnimatorParamSetter::SetInt(int value) {
    animator->SetInt(key, value);
}

void AnimationAutoPlayer::HandleCreated() {
    // Must come before `PlayIf`, since `Play` uses the clip player without a check.
    animation = Object().Get<ClipPlayer>();
    PlayIf(autoPlayWhenCreated);
}

void AnimationAutoPlayer::Play() {
    animation->Play();
}

void AnimationAutoPlayer::Play(std::string_view clip) {
    animation->Play(clip);
}

void AnimationAutoPlayer::PlayIf(bool isWanted) {
    if (isWanted) {
        Play();
    }
}

void IkPassListener::HandleEnabled() {
    animator_ = Object().Get<Animator>();
    // Registered under this object as owner, which lets `HandleDisabled` remove it.
    animator_->Posed.Add(*this, [this] { onIkPass.Raise(); });
}

void IkPassListener::HandleDisabled() {
    if (animator_) {
        animator_->Posed.RemoveAll(*this);
    }
}
