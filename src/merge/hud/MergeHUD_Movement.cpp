/*
 * Slides the HUD's groups by moving one shared percentage, 0 for out and 1 for at rest, and
 * reports the end to MergeHUD. A change of direction restarts the routine but keeps the
 * percentage, so the groups turn round where they are.
 */
#include "merge/hud/MergeHUD_Movement.hpp"

#include "merge/hud/MergeHUD.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/UiRect.hpp"

void MergeHUD_Movement::Move_EaseIn() {
    if (mergeHUD->HasEaseIn()) {
        _isEaseIn = true;
        RestartRoutine(_moveRoutine, Move());
    }
}

void MergeHUD_Movement::Move_EaseOut() {
    if (_isEaseIn) {
        _isEaseIn = false;
        RestartRoutine(_moveRoutine, Move());
    }
}

Routine MergeHUD_Movement::Move() {
    const float goal = _isEaseIn ? 1 : 0;
    while (_easeInPercentage != goal) {
        _easeInPercentage = Math::MoveTowards(_easeInPercentage, goal, Math::Progress(Time::Delta(), duration));
        // With a distance of 300 and a curve value of 0.25, a group stands 225 units out along its
        // direction.
        const float distanceOut = moveDistance * (1 - moveCurve.Evaluate(_easeInPercentage));
        for (const MergeSidePart& part : _sideParts) {
            part.ObjectTransform->Rect().SetAnchoredPosition(part.EaseInDirection * distanceOut);
        }
        co_await NextFrame();
    }
    _easeInCompletedCount += _isEaseIn ? 1 : 0;
    mergeHUD->MovementFinished(_isEaseIn, _easeInCompletedCount);
}
