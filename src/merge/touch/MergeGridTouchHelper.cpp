/*
 * Sorts a touch into click, press or drag and passes it to one handler at a time. MergeGridTouch's
 * events come in here; the kind is updated before the handler hears of them, since handlers ask
 * for it in their own methods. A click can become a press or a drag, and a press can become a
 * drag, but nothing turns back until the next touch starts.
 */
#include "merge/touch/MergeGridTouchHelper.hpp"

#include "merge/touch/MergeGridTouch.hpp"
#include "merge/touch/MergeGridTouchHelper_base.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"

#include <algorithm>
#include <utility>

void MergeGridTouchHelper::HandleCreated() {
    for (const auto& handler : GridTouchHelperBases) {
        handler->_GridTouchHelper = this;
    }
    _MergeGridTouch->OnTouchStartEvent.Add(*this, &MergeGridTouchHelper::TouchStart);
    _MergeGridTouch->OnTouchContinueEvent.Add(*this, &MergeGridTouchHelper::TouchContinue);
    _MergeGridTouch->OnTouchEndEvent.Add(*this, &MergeGridTouchHelper::TouchEnd);
    _MergeGridTouch->OnTouchHoldEvent.Add(*this, &MergeGridTouchHelper::TouchHold);
}

float MergeGridTouchHelper::touchDuration() const {
    return Time::Now() - pointerDownTime;
}

int MergeGridTouchHelper::GetTouchCount() {
    // The flag sticks until the next TouchStart, so a second finger that has been lifted again
    // still counts.
    isChangedToMultiTouch_ |= Input::TouchCount() > 1;
    return Input::TouchCount();
}

void MergeGridTouchHelper::TouchStart(const MergeTouchHits& hits, Vector3 position) {
    pointerDownTime = Time::Now();
    pointerDownPos = position;
    // The wheel's pinch is never meant as a tap on whatever lies under the mouse.
    const bool isWheel = std::ranges::any_of(Input::Touches(), &Touch::isWheelPinch);
    // With click and press both false, a wheel pinch counts as a drag from its first moment.
    isClick = !isWheel;
    isPress = false;
    isChangedToMultiTouch_ = isWheel;
    Log::Info(">>>> Touch 111");
    TouchStartPreparation(hits);
}

void MergeGridTouchHelper::TouchStartPreparation(const MergeTouchHits& hits) {
    // The order of the list is the priority. The new handler is stored before its TouchStart runs,
    // and the former one gets no TouchEnd from here, so it has to clean up before it asks for a
    // repeat.
    for (const auto& handler : GridTouchHelperBases) {
        if (handler->TouchAvailability(hits)) {
            GridTouchHelper_current = handler;
            Log::Info(">>>> Touch condition: {0} {0}", handler->tagString());
            handler->TouchStart(hits);
            return;
        }
    }
}

void MergeGridTouchHelper::TouchContinue(const MergeTouchHits& hits, Vector3 position) {
    ClickTypeContinue(position);
    if (GridTouchHelper_current) {
        GridTouchHelper_current->TouchContinue(hits);
    }
}

void MergeGridTouchHelper::TouchHold(const MergeTouchHits& hits, Vector3 position) {
    const bool wasPress = isPress;
    ClickTypeContinue(position);
    // A finger at rest sends no drag events, so the handler learns here that its click has become
    // a press. It is told once, not in every frame.
    if (isPress && !wasPress && GridTouchHelper_current) {
        GridTouchHelper_current->TouchContinue(hits);
    }
}

void MergeGridTouchHelper::TouchEnd(const MergeTouchHits& hits, Vector3) {
    const auto handler = std::exchange(GridTouchHelper_current, nullptr);
    Log::Info(">>>> Touch 333 isNull: {0} {1}", !handler, handler ? handler->tagString() : "");
    if (handler) {
        handler->TouchEnd(hits);
    }
}

void MergeGridTouchHelper::ClickTypeContinue(Vector3 position) {
    GetTouchCount();
    if (IsDrag()) {
        return;
    }
    const bool hasMoved = glm::distance(pointerDownPos, position) > clickThresholdDistance;
    // With the default thresholds, a finger that strays 4 pixels is a press after 0.3 seconds, and
    // a drag once it is more than 10 pixels away. Coming back to the start does not undo the drag,
    // because of the return above.
    if (hasMoved || (isClick && touchDuration() > clickThresholdTime)) {
        isClick = false;
        isPress = !hasMoved;
        Log::Info("ClickTypeContinue drag:{0}  click:{1}  press:{2}", IsDrag(), isClick, isPress);
    }
}
