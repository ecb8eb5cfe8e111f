#pragma once

#include "platform/scene/Component.hpp"

#include <deque>
#include <string>

class ClipPlayer;
class FlyingLevelTarget;
class Image;
class LevelTarget;
class ParticleSystem;
class PooledParticleSystem;
class Text;

/// The counter of one goal. Where the goal flies icons, the label keeps step with their landings, not with the board.
class LevelTargetDisplayer final : public Component {
public:
    Ref<Image> icon;
    Ref<Text> labelText;
    Ref<FlyingLevelTarget> flyingLevelTargetTemplate;
    Ref<ClipPlayer> updatedAnimation;
    /// Optional. Its clip shows the open goal at its start, and the reached one after a second.
    Ref<ClipPlayer> completedAnimation;
    /// Optional: for each landing while more icons are on their way.
    Ref<PooledParticleSystem> singleReceiveParticleTemplate;
    /// Optional: for the last landing.
    Ref<ParticleSystem> batchRecievePs;

    /// Called on the template.
    LevelTargetDisplayer& Create(LevelTarget& levelTarget, SceneObject& parent) const;

    LevelTarget& Target() const { return *_target; }
    FlyingLevelTarget& FlyingLevelTargetTemplate() const { return *flyingLevelTargetTemplate; }

private:
    void SetTarget(LevelTarget& target);
    void TargetUpdatedEventHandler();
    void TargetCompletedEventHandler();
    void LaunchIcon();
    void ReceiveIcon();
    void AnimateTargetCompleted();

    Ref<LevelTarget> _target;
    /// One for each icon in flight: the goal's label when it left.
    std::deque<std::string> pendingLabels;
};
