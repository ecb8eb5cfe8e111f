#pragma once

#include "platform/scene/Component.hpp"

class Canvas;
class MergeHUD_Movement;
class MergeLayerHolderScriptable;
class PlayMatch3HolderScriptable;

/// The root of the home scene's HUD. Others wait for it to finish sliding in.
class MergeHUD : public Component {
public:
    Ref<MergeHUD_Movement> mergeHUDMovement;
    int startEaseInLevel = 4;
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    Ref<MergeLayerHolderScriptable> layerHolder;
    Ref<Canvas> hudCanvas;
    Event<bool> OnFirstEaseInFinishedEvent;

    bool HasEaseIn() const;
    float EaseInDuration() const;
    bool IsFirstEaseFinished() const { return isFirstEaseFinished_; }
    /// `count` is how many slides in have ended so far.
    void MovementFinished(bool isEaseIn, int count);

    void HandleStarted() override;

private:
    bool isFirstEaseFinished_ = false;
};
