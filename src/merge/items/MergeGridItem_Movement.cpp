/*
 * Moves an item with two separate routines, one for its body and one for the picture on it.
 * ChangeMovement stops both at each change of state and picks what follows. A flight home ends in
 * ReachBase, which sets the state to Idle and so leads back into ChangeMovement. The handle
 * bodyRoutine_ also answers IsDroping, on which the end of the new-drop trail waits.
 */
#include "merge/items/MergeGridItem_Movement.hpp"

#include "merge/board/MergeDragPosHelper.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/Canvas.hpp"

#include <cmath>
#include <utility>

namespace {

constexpr float kArrivalDistance = 1;
constexpr float kStepAsideDistance = 33;
constexpr float kLeanRate = 7;
constexpr float kPictureRestDistance = 0.1f;
constexpr float kPictureReturnDelay = 0.05f;

/// The way in which a drop along `path` bulges: to the side that is up, and less the steeper the path is.
Vector3 ArcDirection(Vector3 path) {
    // A path of (3, 4) has the direction (0.6, 0.8), so its side (-0.8, 0.6) times 0.6 gives
    // (-0.48, 0.36). The path (-3, 4) gives (0.48, 0.36), which is up again, and a vertical path
    // gives zero and is flown straight.
    const Vector3 side = Math::Normalized(Vector3(-path.y, path.x, 0)) * Math::Normalized(path).x;
    return {side.x, std::abs(side.y), side.z};
}

}  // namespace

void MergeGridItem_Movement::HandleCreated() {
    _gridItem->OnChangeItemStateEvent.Add(*this, &MergeGridItem_Movement::ChangeMovement);
    _gridItem->OnMoveToPosEvent.Add(*this, &MergeGridItem_Movement::Movement_GoToPos);
}

void MergeGridItem_Movement::ChangeMovement(ItemStateEnum state, ItemExtraEnum extra) {
    // Has to come before the raise below, because it raises the same event with false.
    StopBody();
    pictureRoutine_.Stop();
    _gridItem->OnItemMovingEvent.Raise(state != ItemStateEnum::Idle);
    // While another item hovers over this one the picture stays as it is; the next state picks it
    // up from there.
    if (state != ItemStateEnum::DragOver) {
        pictureRoutine_ = StartRoutine(state == ItemStateEnum::MergePreview ? LeanPicture() : ReturnPicture());
    }

    if (state == ItemStateEnum::Dragging) {
        StartBody(MergeDragPosHelper::FollowDragIEnum2(Object(), MergeDragPosHelper::GetGridCanvas()));
    } else if (state == ItemStateEnum::DragOver) {
        StartBody(StepAside());
    } else if (state == ItemStateEnum::Returning && extra == ItemExtraEnum::NewDrop) {
        StartBody(DropInArc());
    } else if (state == ItemStateEnum::Returning || state == ItemStateEnum::Idle) {
        // Arrival from Returning sets Idle and comes here a second time. The body is then on its
        // target, so FlyTo skips its loop, and ReachBase finds Idle and ends the circle.
        GoToBase();
    } else if (state == ItemStateEnum::Clicked || state == ItemStateEnum::Pressed) {
        // Touched on its way to its cell, it would otherwise hang where it is.
        Movement_GoToPos(Object().Parent()->Position(), {});
    }
}

void MergeGridItem_Movement::StartBody(Routine routine) {
    // One that is over at once has changed the state, which may have started its successor already.
    if (const RoutineHandle started = StartRoutine(std::move(routine)); started.IsRunning()) {
        bodyRoutine_ = started;
    }
}

void MergeGridItem_Movement::StopBody() {
    // The handle is emptied before the routine is stopped, so whatever the stop sets off already
    // sees IsDroping as false.
    std::exchange(bodyRoutine_, {}).Stop();
    _gridItem->OnItemMovingEvent.Raise(false);
}

void MergeGridItem_Movement::GoToBase() {
    Movement_GoToPos(Object().Parent()->Position(), [this] { ReachBase(); });
}

void MergeGridItem_Movement::ReachBase() {
    if (_gridItem->GetItemState() != ItemStateEnum::Idle) {
        _gridItem->ItemChangeState(ItemStateEnum::Idle);
    }
}

void MergeGridItem_Movement::Movement_GoToPos(Vector3 target, const Action& onFinish) {
    Object().SetLocalScale(1);
    StopBody();
    StartBody(FlyTo(target, DistanceToDuration(glm::distance(Object().Position(), target)), onFinish));
}

Routine MergeGridItem_Movement::FlyTo(Vector3 target, float duration, Action onFinish) {
    const Vector3 start = Object().Position();
    float elapsed = 0;
    // Ends by time or by nearness, whichever comes first, and the line after the loop closes the
    // gap of up to kArrivalDistance. A duration of 0 goes straight to the target without waiting a
    // frame.
    while (elapsed < duration && glm::distance(Object().Position(), target) > kArrivalDistance) {
        elapsed += Time::Delta();
        Object().SetPosition(Math::Lerp(start, target, Math::Progress(elapsed, duration)));
        co_await NextFrame();
    }
    Object().SetPosition(target);
    // Comes before onFinish, which may start a new body through a change of state; a stop after it
    // would end that one instead.
    StopBody();
    if (onFinish) {
        onFinish();
    }
}

Routine MergeGridItem_Movement::StepAside() {
    const Vector3 away = Math::Normalized(Object().Position() - _gridItem->OtherItemDragOverEnterPosition);
    // Local, so the step is measured from the parent cell and holds even if the board moves. The
    // item stays aside until another state sends it back.
    const Vector3 start = Object().LocalPosition();
    const Vector3 target = start + away * kStepAsideDistance;
    const float duration = DistanceToDuration(kStepAsideDistance);
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::Delta();
        Object().SetLocalPosition(Math::Lerp(start, target, Math::Progress(elapsed, duration)));
        co_await NextFrame();
    }
    Object().SetLocalPosition(target);
}

Routine MergeGridItem_Movement::DropInArc() {
    const Vector3 start = Object().Position();
    const Vector3 path = Object().Parent()->Position() - start;
    const Vector3 arc = ArcDirection(path);
    const float duration = DistanceToDuration(glm::length(path));
    Log::Error("MovementNewDrop  {0} {1} ", duration, glm::length(path));
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float progress = elapsed / duration;
        Object().SetPosition(start + path * newDropMoveCurve.Evaluate(progress) +
                             arc * newDropHeightCurve.Evaluate(progress));
        co_await NextFrame();
    }
    // The loop leaves while progress is still below 1, so the body is put exactly on its cell
    // here. This also covers a duration of 0, where the loop does not run.
    Object().SetLocalPosition(Vector3(0));
    StopBody();
    ReachBase();
}

Routine MergeGridItem_Movement::LeanPicture() {
    const Vector3 direction = Math::Normalized(_gridItem->MergeCenterPos - Object().Parent()->Position());
    graphic->SetLocalPosition(Vector3(0));
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        const Vector3 lean = direction * mergeableMovementCurve.Evaluate(elapsed);
        // Closes a share of the remaining gap each frame, 0.1 of it for a frame of 1/70 second, so
        // the picture eases in. The loop has no end of its own and runs until ChangeMovement stops
        // it.
        graphic->SetLocalPosition(Math::Lerp(graphic->LocalPosition(), lean, Time::Delta() * kLeanRate));
        co_await NextFrame();
    }
}

Routine MergeGridItem_Movement::ReturnPicture() {
    co_await NextFrame();
    const Vector3 start = graphic->LocalPosition();
    if (glm::length(start) <= kPictureRestDistance) {
        co_return;
    }
    co_await Seconds(kPictureReturnDelay);
    Log::Warning("ToDo: remove using curve points");
    float elapsed = 0;
    while (elapsed < mergeableReturnCurve.Duration()) {
        elapsed += Time::Delta();
        // Scaled from the fixed start, not from the current place, or the shares would multiply: a
        // start of 10 and a curve value of 0.4 give 4. The clamp keeps a curve that overshoots
        // from carrying the picture past either end.
        graphic->SetLocalPosition(start * Math::Clamp01(mergeableReturnCurve.Evaluate(elapsed)));
        co_await NextFrame();
    }
}
