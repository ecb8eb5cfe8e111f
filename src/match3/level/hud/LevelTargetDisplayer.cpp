/*
 * Keeps one goal's counter up to date, either directly or by flying icons. For a goal with icons,
 * each update queues the label of that moment and launches a flyer, and each landing takes one
 * label off the queue. The tick and the final label wait until the queue is empty, so the counter
 * does not run ahead of what the player sees.
 */
#include "match3/level/hud/LevelTargetDisplayer.hpp"

#include "framework/pools/PooledParticleSystem.hpp"
#include "match3/level/LevelTarget_Gem.hpp"
#include "match3/level/hud/FlyingLevelTarget.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Image.hpp"

LevelTargetDisplayer& LevelTargetDisplayer::Create(LevelTarget& levelTarget, SceneObject& parent) const {
    LevelTargetDisplayer& displayer = Instantiate(*this, &parent);
    displayer.SetTarget(levelTarget);
    return displayer;
}

void LevelTargetDisplayer::SetTarget(LevelTarget& target) {
    _target = target;
    target.Updated.Add(*this, &LevelTargetDisplayer::TargetUpdatedEventHandler);
    target.Completed.Add(*this, &LevelTargetDisplayer::TargetCompletedEventHandler);
    icon->sprite = target.Icon();
    labelText->text = target.Label();
    // A goal that is already reached when its counter is made starts at the end of the clip,
    // without playing it.
    if (completedAnimation) {
        // The gem goal counts as complete from its first gem, which may come before its counter. A tick would hide it.
        completedAnimation->Sample(target.IsCompleted() && !_target.As<LevelTarget_Gem>() ? 1 : 0);
    }
}

void LevelTargetDisplayer::TargetUpdatedEventHandler() {
    // A hidden counter launches nothing and takes the new label at once.
    if (_target->SpawnFlyingTarget() && Object().IsActiveInHierarchy()) {
        LaunchIcon();
    } else {
        updatedAnimation->Restart();
        labelText->text = _target->Label();
    }
}

void LevelTargetDisplayer::TargetCompletedEventHandler() {
    // Goals that fly icons are left to ReceiveIcon, which plays the tick at the last landing.
    if (!_target->SpawnFlyingTarget()) {
        AnimateTargetCompleted();
    }
}

void LevelTargetDisplayer::LaunchIcon() {
    pendingLabels.push_back(_target->Label());
    FlyingLevelTarget* special = _target->OverrideFlyingLevelTargetTemplate();
    FlyingLevelTarget& flyer = special ? *special : *flyingLevelTargetTemplate;
    flyer.Create(_target->FlyingIcon(), _target->FlyingTargetPosition(), icon->Object().Position(),
                 [counter = Ref<LevelTargetDisplayer>(this)] {
                     // The counter may be gone before the icon lands; the landing is then ignored.
                     if (counter) {
                         counter->ReceiveIcon();
                     }
                 });
}

void LevelTargetDisplayer::ReceiveIcon() {
    updatedAnimation->Restart();
    // Labels go by order of launch, not by icon. With "2", "1" and "0" queued, the first to land
    // shows "2" even if it left last, so the count never jumps about. Each landing needs its own
    // queued label, as front() must not meet an empty queue.
    labelText->text = pendingLabels.front();
    pendingLabels.pop_front();
    if (!pendingLabels.empty()) {
        if (singleReceiveParticleTemplate) {
            singleReceiveParticleTemplate->Create_Parented(Object()).Object().SetLocalScale(1);
        }
        return;
    }
    // Reads the goal afresh, which also picks up a change that came without an icon.
    labelText->text = _target->Label();
    if (batchRecievePs) {
        batchRecievePs->Play();
    }
    if (_target->IsCompleted()) {
        AnimateTargetCompleted();
    }
}

void LevelTargetDisplayer::AnimateTargetCompleted() {
    if (completedAnimation && !_target.As<LevelTarget_Gem>()) {
        completedAnimation->Play();
    }
}
