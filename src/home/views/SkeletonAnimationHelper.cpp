/*
 * Forwards animation requests to the character found when the component is created; with none
 * found, they are dropped silently. The overloads that take a clip go by its name, so both forms
 * end in the same character call.
 */
#include "home/views/SkeletonAnimationHelper.hpp"

#include "platform/animation/Clip.hpp"
#include "platform/animation/CutoutCharacter.hpp"

void SkeletonAnimationHelper::HandleCreated() {
    // Looked up once, so a character added to the object later is not noticed.
    character_ = Object().Find<CutoutCharacter>();
}

void SkeletonAnimationHelper::SetAnimation(int track, std::string_view animation, bool loop) {
    if (character_) {
        character_->SetAnimation(track, animation, loop);
    }
}

void SkeletonAnimationHelper::SetAnimation(int track, const Clip& animation, bool loop) {
    SetAnimation(track, animation.Name(), loop);
}

void SkeletonAnimationHelper::AddAnimation(int track, std::string_view animation, bool loop, float afterSeconds) {
    if (character_) {
        character_->AddAnimation(track, animation, loop, afterSeconds);
    }
}

void SkeletonAnimationHelper::AddAnimation(int track, const Clip& animation, bool loop, float afterSeconds) {
    AddAnimation(track, animation.Name(), loop, afterSeconds);
}
