/*
 * Plays the "DropShow" state of showAnimator for the matching show type.
 */
#include "services/profile/ProfileVisualPresenter.hpp"

#include "platform/animation/Animator.hpp"

void ProfileVisualPresenter::ShowAnimation(ProfileShowType showType) {
    if (showType == ProfileShowType::DropShow) {
        showAnimator->Play("DropShow");
    }
}
