/*
 * Two abstract followers each turn one event of their content into a single hook, and a final
 * subclass of each answers it with an animator trigger. They subscribe and unsubscribe as the
 * graphic is applied and unapplied. Another kind of reaction needs only a new subclass that
 * overrides the hook.
 */
#pragma once

#include "match3/engine/content/GridClickable.hpp"
#include "match3/presentation/graphics/GridContentGraphic.hpp"

class Animator;

/// Reacts when its item lands after a fall.
class GridItemGraphicGravityAnimator : public GridContentGraphicFollower<IGridItem> {
protected:
    virtual void AnimateGravity() = 0;

private:
    void Follow(IGridItem& item) final;
    void Unfollow(IGridItem& item) final;
};

class GridItemGraphicGravityAnimator_AnimatorTrigger final : public GridItemGraphicGravityAnimator {
public:
    // Must be set before the item first lands.
    Ref<Animator> animator;
    std::string trigger;

private:
    void AnimateGravity() override;
};

/// Reacts when its content is tapped.
class GridContentClickedAnimator : public GridContentGraphicFollower<IGridClickableBase> {
protected:
    virtual void AnimateClicked() = 0;

private:
    void Follow(IGridClickableBase& clickable) final;
    void Unfollow(IGridClickableBase& clickable) final;
    // Drops the argument, since the hook needs only the fact of the tap.
    void OnClicked(IGridContent&) { AnimateClicked(); }
};

class GridContentClickedAnimator_AnimatorTrigger final : public GridContentClickedAnimator {
public:
    Ref<Animator> animator;
    std::string trigger;

private:
    void AnimateClicked() override;
};
