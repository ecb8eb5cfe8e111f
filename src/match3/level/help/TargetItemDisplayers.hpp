#pragma once

#include "match3/level/help/GraphicManager.hpp"
#include "platform/core/AnimationCurve.hpp"

class ClipPlayer;
class ParticleSystem;

namespace DrelkAssets::Audio {
class ScriptableAudio;
}

namespace HelpLevels {

/// The thing that a task has won. It is shown off against the dimmed picture, and then goes where it is needed.
/// Its curves run over seconds.
class TargetItemDisplayerBase : public Component {
public:
    /// From the counter it drops to `sceneCenter`; on the board it pops where it is.
    HelpLevelItemStartLocation startLoc = HelpLevelItemStartLocation::GridCenter;
    Ref<SceneObject> itemGraphic;
    AnimationCurve dropMoveCurve;
    AnimationCurve dropScaleCurve;
    AnimationCurve centerPopCurve;
    /// Optional, as is the sound.
    Ref<ParticleSystem> popPs;
    /// Moves the particles to the item before they play.
    bool updateParticlePos = true;
    Ref<DrelkAssets::Audio::ScriptableAudio> animateFinishAudio;
    Vector3 sceneCenter;

    /// Calls back when the item has arrived.
    virtual void Animate(Action onArrived);

    void HandleStarted() override;

protected:
    /// Ends by calling `callBack`.
    virtual void StartMove() = 0;

    Action callBack;

private:
    Routine DropFromTop();
    Routine ShowInCenter();
    Routine Grow(AnimationCurve curve);
    void Pop();

    Vector3 restingScale_;
};

/// Goes its way by a clip.
class TargetItemDisplayer_Anim final : public TargetItemDisplayerBase {
public:
    Ref<ClipPlayer> anim;
    /// How much of the clip is waited for.
    float animLengthWaitMultiplier = 1;
    Event<> animFinishCall;

private:
    void StartMove() override;
    void Finish();
};

/// Goes straight to a point.
class TargetItemDisplayer_Move final : public TargetItemDisplayerBase {
public:
    Ref<SceneObject> targetPoint;
    AnimationCurve moveCurve;
    AnimationCurve sizeCurve;
    /// Optional.
    Ref<DrelkAssets::Audio::ScriptableAudio> moveFinishAudio;

private:
    void StartMove() override;
    void Arrive();
};

}  // namespace HelpLevels
