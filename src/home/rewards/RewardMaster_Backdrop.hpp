#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

class Canvas;
class CanvasGroup;
class MergeLayerHolderScriptable;

/// Dims the scene for a moment behind a batch of rewards.
class RewardMaster_Backdrop : public Component {
public:
    /// The opacity over the whole show, from 0 to 1.
    AnimationCurve alphaCurve;
    Ref<CanvasGroup> canvasGroup;
    float showDuration = 0;
    Ref<MergeLayerHolderScriptable> layerHolder;
    Ref<Canvas> backdropCanvas;

    void Show() { Show(showDuration); }
    void Show(float duration);
    void StopShow() { show_.Stop(); }

    void HandleCreated() override;
    void HandleDisabled() override { StopShow(); }

private:
    Routine Dim(float duration);

    RoutineHandle show_;
};
