/*
 * Turns touches on tagged map objects into the events of MergeTouchable, with one handler for taps
 * and holds and one for drags. TouchAvailability looks for a fitting object, TouchStart keeps it,
 * and the later calls raise its events. When the gesture changes kind, the handler calls
 * RepeatTouchStart on the shared helper.
 */
#include "merge/touch/MergeGridTouchHelper_Other.hpp"

#include "merge/touch/MergeGridTouch.hpp"
#include "merge/touch/MergeGridTouchHelper.hpp"
#include "merge/touch/MergeTouchable.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>
#include <utility>
#include <vector>

bool MergeGridTouchHelper_ClickOther::TouchAvailability(const MergeTouchHits& hits) {
    return _GridTouchHelper->IsClick() && !Touched<MergeTouchable>(hits).empty();
}

void MergeGridTouchHelper_ClickOther::TouchStart(const MergeTouchHits& hits) {
    // Needs hits for which TouchAvailability was true, for at(0) throws on an empty list.
    _mergeTouchable = Touched<MergeTouchable>(hits).at(0);
    Log::Info("Touch over: {}", _mergeTouchable->Object().Name());
}

void MergeGridTouchHelper_ClickOther::TouchContinue(const MergeTouchHits& hits) {
    if (_GridTouchHelper->IsDrag()) {
        _GridTouchHelper->RepeatTouchStart(hits);
    } else if (_GridTouchHelper->IsPress() && _mergeTouchable) {
        // Raised on every call while the press lasts, and TouchEnd raises it once more, so
        // listeners must bear repeats.
        _mergeTouchable->OnPress.Raise();
    }
}

void MergeGridTouchHelper_ClickOther::TouchEnd(const MergeTouchHits&) {
    if (_mergeTouchable) {
        (_GridTouchHelper->IsPress() ? _mergeTouchable->OnPress : _mergeTouchable->OnClick).Raise();
    }
}

MergeTouchable* MergeGridTouchHelper_DragOther::FirstDraggable(const MergeTouchHits& hits) const {
    const std::vector<MergeTouchable*> touched = Touched<MergeTouchable>(hits);
    const auto found = std::ranges::find_if(touched, &MergeTouchable::IsDragable);
    return found == touched.end() ? nullptr : *found;
}

bool MergeGridTouchHelper_DragOther::TouchAvailability(const MergeTouchHits& hits) {
    return !_GridTouchHelper->IsChangedToMultiTouch() && FirstDraggable(hits);
}

void MergeGridTouchHelper_DragOther::TouchStart(const MergeTouchHits& hits) {
    _mergeTouchable = FirstDraggable(hits);
    _mergeTouchable->OnDrage_Start.Raise();
}

void MergeGridTouchHelper_DragOther::TouchContinue(const MergeTouchHits& hits) {
    if (_GridTouchHelper->IsChangedToMultiTouch()) {
        // Closes the drag first, so that its listeners get their finish before the touch starts
        // anew.
        TouchEnd(hits);
        _GridTouchHelper->RepeatTouchStart(hits);
    } else if (_mergeTouchable) {
        _mergeTouchable->OnDrage_Continue.Raise();
    }
}

void MergeGridTouchHelper_DragOther::TouchEnd(const MergeTouchHits&) {
    // Emptied before the events go out, so a second TouchEnd for the same drag raises nothing.
    if (const auto dragged = std::exchange(_mergeTouchable, nullptr)) {
        dragged->OnDrage_Continue.Raise();
        dragged->OnDrage_Finish.Raise();
    }
}
