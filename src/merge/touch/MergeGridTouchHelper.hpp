#pragma once

#include "merge/touch/MergeGridTouch.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

class MergeGridTouchHelper_base;

/// Tells clicks, presses and drags apart, and gives each touch to the first handler that is willing. A handler gives
/// the touch back when it turns into a kind that is not its own.
class MergeGridTouchHelper : public Component {
public:
    Ref<MergeGridTouch> _MergeGridTouch;
    std::vector<Ref<MergeGridTouchHelper_base>> GridTouchHelperBases;
    /// A click that lasts longer is a press.
    float clickThresholdTime = 0.3f;
    /// A click or press that moves farther, in pixels, is a drag.
    float clickThresholdDistance = 10;

    bool IsClick() const { return isClick; }
    bool IsPress() const { return isPress; }
    bool IsDrag() const { return !isClick && !isPress; }
    float touchDuration() const;
    /// Whether a second finger has been down at any time during this touch.
    bool IsChangedToMultiTouch() const { return isChangedToMultiTouch_; }
    bool IsMultiTouch() { return GetTouchCount() > 1; }
    int GetTouchCount();

    /// Chooses a handler again. When none is willing, the present one keeps the touch.
    void RepeatTouchStart(const MergeTouchHits& hits) { TouchStartPreparation(hits); }

    void HandleCreated() override;

private:
    void TouchStart(const MergeTouchHits& hits, Vector3 position);
    void TouchContinue(const MergeTouchHits& hits, Vector3 position);
    void TouchHold(const MergeTouchHits& hits, Vector3 position);
    void TouchEnd(const MergeTouchHits& hits, Vector3 position);
    void TouchStartPreparation(const MergeTouchHits& hits);
    void ClickTypeContinue(Vector3 position);

    Ref<MergeGridTouchHelper_base> GridTouchHelper_current;
    float pointerDownTime = 0;
    Vector3 pointerDownPos;
    bool isClick = false;
    bool isPress = false;
    bool isChangedToMultiTouch_ = false;
};
