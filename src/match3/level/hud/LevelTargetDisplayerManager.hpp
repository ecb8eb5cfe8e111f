#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

class LevelPalette;
class LevelTarget_Gem;
class LevelTargetDisplayer;
class PooledParticleSystem;

/// Gives each goal of the level a counter, and swaps them all for a gem counter when the finish bonus begins.
class LevelTargetDisplayerManager final : public Component {
public:
    Ref<LevelTargetDisplayer> displayerTemplate;
    Ref<SceneObject> displayerParent;
    float displayerScaleDownDuration = 0;
    AnimationCurve displayerScaleDownCurve;
    float displayerScaleUpDuration = 0;
    AnimationCurve displayerScaleUpCurve;
    /// Optional.
    Ref<PooledParticleSystem> gemDisplayerParticleTemplate;
    /// Levels of this palette count gems from the start, and keep their counters.
    Ref<LevelPalette> gemLevelPalette;
    /// A board without a finish bonus needs none.
    Ref<LevelTarget_Gem> gemLevelTarget;

    LevelTargetDisplayer& DisplayerTemplate() const { return *displayerTemplate; }

    void HandleStarted() override;
    void HandleDestroyed() override;

private:
    void ApplyingFinishPowerupsEventHandler() { StartRoutine(SwapForGemCounter()); }
    Routine SwapForGemCounter();

    std::vector<Ref<LevelTargetDisplayer>> displayers;
};
