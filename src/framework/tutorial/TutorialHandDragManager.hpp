#pragma once

#include "framework/pools/PooledComponent.hpp"
#include "framework/tutorial/TutorialHandTarget.hpp"
#include "platform/core/AnimationCurve.hpp"

namespace DrelkAssets::Tutorial {

class TutorialHand;
class TutorialProvider;

/// A pooled hand that drags from one target to another over and over. When either is destroyed the hand fades, but the
/// instance stays with whoever created it until they call `Finish`.
class TutorialHandDragManager : public PooledComponent {
public:
    Ref<TutorialHand> tutorialHand;
    /// In real time.
    float dragDuration = 0;
    AnimationCurve dragCurve;

    TutorialHandTarget StartTarget;
    TutorialHandTarget FinishTarget;
    /// Sees the targets that are in the world.
    Ref<::Camera> Camera;
    Ref<DrelkAssets::Tutorial::TutorialProvider> TutorialProvider;

    /// Called on the template. No camera means the main one.
    TutorialHandDragManager& Create(const TutorialHandTarget& start, const TutorialHandTarget& finish,
                                    DrelkAssets::Tutorial::TutorialProvider& provider, ::Camera* camera = nullptr);

    void Animate() { StartRoutine(DragForever()); }
    void Finish() { Object().SetActive(false); }
    Vector3 GetTargetViewportPosition(const TutorialHandTarget& target) const;
    void SetAnchors(float x, float y);

private:
    bool HasTargets() const { return StartTarget.Transform && FinishTarget.Transform; }
    /// From 0 at the start target to 1 at the finish.
    void PlaceAlongDrag(float share);
    Routine DragForever();
    Routine Drag();
};

}  // namespace DrelkAssets::Tutorial
