#pragma once

#include "platform/animation/Clip.hpp"
#include "platform/scene/Component.hpp"

class ClipPlayer;

/// An animated object that stays hidden until it is ordered to play for a while.
class MergeOther_Animation : public Component {
public:
    Ref<ClipPlayer> anim;
    bool isOrdered = false;
    Clip _animationClip;

    void ActivationTimer(float activeDuration);

    void HandleCreated() override;
};
