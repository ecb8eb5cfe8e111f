/*
 * Splits touches on objects with the same tag by gesture: a click can go to any of them, a drag
 * only to one that has isDragable set.
 */
#pragma once

#include "merge/touch/MergeGridTouch.hpp"
#include "merge/touch/MergeGridTouchHelper_base.hpp"
#include "merge/touch/MergeTouchable.hpp"

/// Taps and presses on a `MergeTouchable`.
class MergeGridTouchHelper_ClickOther : public MergeGridTouchHelper_base {
public:
    const char* tagString() const override { return MergeTouchable::kTag; }
    bool TouchAvailability(const MergeTouchHits& hits) override;
    void TouchStart(const MergeTouchHits& hits) override;
    void TouchContinue(const MergeTouchHits& hits) override;
    void TouchEnd(const MergeTouchHits& hits) override;

private:
    // Stays set after TouchEnd, until the next TouchStart replaces it.
    Ref<MergeTouchable> _mergeTouchable;
};

/// Drags of a `MergeTouchable` that allows them.
class MergeGridTouchHelper_DragOther : public MergeGridTouchHelper_base {
public:
    const char* tagString() const override { return MergeTouchable::kTag; }
    bool TouchAvailability(const MergeTouchHits& hits) override;
    void TouchStart(const MergeTouchHits& hits) override;
    void TouchContinue(const MergeTouchHits& hits) override;
    void TouchEnd(const MergeTouchHits& hits) override;

private:
    // Null when no hit leads to a draggable object. TouchStart dereferences the result, so
    // TouchAvailability must have accepted the same hits.
    MergeTouchable* FirstDraggable(const MergeTouchHits& hits) const;

    Ref<MergeTouchable> _mergeTouchable;
};
