/*
 * Each scene runs as one coroutine: the timeline, then the caller's callback, then the characters'
 * loops. A task's scene may have a target item, which gets the start of the scene as its own
 * callback. The static `instance` serves `GetTargetIconBasePos`, which therefore needs
 * `HandleCreated` to have run.
 */
#include "match3/level/help/GraphicManager.hpp"

#include "match3/level/help/TargetItemDisplayers.hpp"
#include "platform/animation/CutoutCharacter.hpp"
#include "platform/animation/Director.hpp"
#include "platform/core/Lists.hpp"
#include "platform/input/Input.hpp"

namespace HelpLevels {

void GraphicSequences::ApplySkeletonAnimations() const {
    for (const auto& [skeleton, animation] : animationLoops) {
        skeleton->Loop(animation);
    }
}

void GraphicManager::HandleCreated() {
    director = Object().Find<Director>();
    instance = this;
}

void GraphicManager::HandleFrame() {
    constexpr std::array kTaskKeys{Key::Digit1, Key::Digit2, Key::Digit3};
    for (int task = 0; task < Lists::Count(kTaskKeys); ++task) {
        if (Input::KeyPressed(kTaskKeys[task]) && CanPreview(task)) {
            LevelCompleted(task, {});
        }
    }
    if (Input::KeyPressed(Key::Space)) {
        PlayFinishingSequence({});
    }
}

/// An item that is on its way already would forget whom to call back, and the tasks would never open again.
bool GraphicManager::CanPreview(int index) const {
    if (!Lists::HasIndex(sequences, index)) {
        return false;
    }
    const Ref<TargetItemDisplayerBase>& item = sequences[index].targetItem;
    return !item || !item->itemGraphic->IsActiveSelf();
}

Vector3 GraphicManager::GetTargetIconBasePos(HelpLevelItemStartLocation location) {
    const bool isAtCounter = location == HelpLevelItemStartLocation::LevelTarget;
    return (isAtCounter ? instance->targetIconPosition : instance->gridPosition)->Value();
}

void GraphicManager::LevelCompleted(int index, Action onFinished) {
    // Holds the index and not the sequence, which is looked up only when this runs, after the
    // item's animation if there is one.
    const auto play = [this, index, onFinished = std::move(onFinished)] { Play(sequences[index], onFinished); };
    // `at` checks the index before `play` uses it unchecked; a -1 turns into a huge unsigned
    // number and throws.
    if (const auto& item = sequences.at(index).targetItem) {
        item->Animate(play);
    } else {
        play();
    }
}

void GraphicManager::Play(const GraphicSequences& sequence, Action onFinished) {
    StartRoutine(PlayAnim(sequence, std::move(onFinished)));
}

// The sequence is taken by value because a coroutine keeps its own copy across the wait, where a
// reference could dangle.
Routine GraphicManager::PlayAnim(GraphicSequences sequence, Action callBack) {
    if (sequence.timeLineAnim) {
        director->Play(*sequence.timeLineAnim);
        // With a `timer` of 1.5 and a timeline of 4 seconds, `finishMidway` brings the callback
        // and the loops after 1.5 seconds instead of 4.
        co_await Seconds(sequence.finishMidway ? sequence.timer : sequence.timeLineAnim->Length());
    }
    if (callBack) {
        callBack();
    }
    sequence.ApplySkeletonAnimations();
}

}  // namespace HelpLevels
