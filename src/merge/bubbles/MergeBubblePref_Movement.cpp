/*
 * Moves a bubble with one routine at a time, either a short float after it is created or a follow
 * of the finger while it is dragged. Both share a single handle, so a drag first ends a float that
 * is still running. Whichever way a move ends, Stop clears the handle and has the bubble save the
 * place it reached.
 */
#include "merge/bubbles/MergeBubblePref_Movement.hpp"

#include "merge/board/MergeDragPosHelper.hpp"
#include "merge/bubbles/MergeBubblePref.hpp"
#include "merge/touch/MergeTouchable.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/Canvas.hpp"

#include <utility>

namespace {

constexpr float kShortestFloat = 185;
constexpr float kLongestFloat = 200;
constexpr float kFloatRate = 5;
constexpr float kArrivalDistance = 5;

}  // namespace

void MergeBubblePref_Movement::HandleCreated() {
    bubbleHelper->BubblePref().OnNewCreationEvent.Add(*this, &MergeBubblePref_Movement::MovementNewCreation);
    _mergeTouchable->OnDrage_Start.Add(*this, &MergeBubblePref_Movement::OnDragStart);
    _mergeTouchable->OnDrage_Finish.Add(*this, &MergeBubblePref_Movement::OnDragFinish);
}

void MergeBubblePref_Movement::MovementNewCreation() {
    MergeBubblePref& bubble = bubbleHelper->BubblePref();
    // The absolute values fold a random direction into the upper right quarter: (-0.6, 0.8)
    // becomes (0.6, 0.8).
    const Vector2 upAndRight = glm::abs(Math::Normalized(Random::InsideUnitCircle()));
    const Vector3 end = bubble.HandlePos() + Vector3(upAndRight * Random::Range(kShortestFloat, kLongestFloat), 0);
    bubble.SetHandlePos(end);
    bubble.SavePosition();
    RestartRoutine(moveCotourinte, FloatTo(end));
}

Routine MergeBubblePref_Movement::FloatTo(Vector3 end) {
    while (glm::distance(Object().Position(), end) > kArrivalDistance) {
        // Covers a share of the remaining gap, so a frame of 0.02 s closes 5 * 0.02 = a tenth of
        // it. The steps shrink near the end, which is why the loop settles for a small distance.
        Object().SetPosition(Math::Lerp(Object().Position(), end, kFloatRate * Time::Delta()));
        co_await EndOfFrame();
    }
    Stop();
}

void MergeBubblePref_Movement::Stop() {
    if (moveCotourinte.IsSet()) {
        // Emptying the handle first makes a second Stop do nothing, not even save.
        std::exchange(moveCotourinte, {}).Stop();
        bubbleHelper->BubblePref().SavePosition();
    }
}

void MergeBubblePref_Movement::OnDragStart() {
    Stop();
    moveCotourinte = StartRoutine(MergeDragPosHelper::FollowDragIEnum2(Object(), MergeDragPosHelper::GetGridCanvas()));
    Log::Info("Bubble DragStart ({}, {})", Object().Position().x, Object().Position().y);
}

void MergeBubblePref_Movement::OnDragFinish() {
    Stop();
    Log::Info("Bubble DragStop ({}, {})", Object().Position().x, Object().Position().y);
}
