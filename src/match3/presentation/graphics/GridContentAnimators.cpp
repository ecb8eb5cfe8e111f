/*
 * Subscribes the animators to their content's events while the graphic is applied, and answers
 * each event by setting an animator trigger.
 */
#include "match3/presentation/graphics/GridContentAnimators.hpp"

#include "platform/animation/Animator.hpp"

void GridItemGraphicGravityAnimator::Follow(IGridItem& item) {
    item.GravityApplied.Add(*this, &GridItemGraphicGravityAnimator::AnimateGravity);
}

void GridItemGraphicGravityAnimator::Unfollow(IGridItem& item) {
    // Removes by owner, so it needs no mention of the handler.
    item.GravityApplied.RemoveAll(*this);
}

void GridItemGraphicGravityAnimator_AnimatorTrigger::AnimateGravity() {
    animator->SetTrigger(trigger);
}

void GridContentClickedAnimator::Follow(IGridClickableBase& clickable) {
    clickable.AddClicked_Generic({*this, &GridContentClickedAnimator::OnClicked});
}

void GridContentClickedAnimator::Unfollow(IGridClickableBase& clickable) {
    // Must name the same object and method as Follow does, or the handler would stay subscribed.
    clickable.RemoveClicked_Generic({*this, &GridContentClickedAnimator::OnClicked});
}

void GridContentClickedAnimator_AnimatorTrigger::AnimateClicked() {
    animator->SetTrigger(trigger);
}
