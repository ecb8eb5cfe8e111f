#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "platform/animation/Clip.hpp"
#include "platform/scene/Component.hpp"

#include <optional>
#include <string>
#include <vector>

class CutoutCharacter;
class Director;

namespace HelpLevels {

class TargetItemDisplayerBase;

/// Where the thing that a task has won first shows.
enum class HelpLevelItemStartLocation { GridCenter = 0, LevelTarget = 1 };

struct SkeletonAnimLoopData {
    Ref<CutoutCharacter> targetSkeleton;
    std::string targetAnim;
};

/// One scene of a help level's picture.
struct GraphicSequences {
    std::optional<Timeline> timeLineAnim;
    /// What the characters do once it is over.
    std::vector<SkeletonAnimLoopData> animationLoops;
    /// Optional: enters and moves to its place before the timeline starts.
    Ref<TargetItemDisplayerBase> targetItem;
    /// It counts as over after `timer` seconds, while the timeline plays on.
    bool finishMidway = false;
    float timer = 0;

    void ApplySkeletonAnimations() const;
};

/// Plays the scenes of a help level's picture on the `Director` of its object. For whoever animates them, the keys 1 to
/// 3 play those of the tasks and the space key the closing one.
class GraphicManager final : public Component {
public:
    GraphicSequences StartingSequence;
    /// One for each task, counted across all groups.
    std::vector<GraphicSequences> sequences;
    GraphicSequences FinishingSequence;
    Ref<Zyr::ScriptableValue::ScriptableVector3> gridPosition;
    Ref<Zyr::ScriptableValue::ScriptableVector3> targetIconPosition;

    static Vector3 GetTargetIconBasePos(HelpLevelItemStartLocation location);

    // The callbacks may be empty.
    void PlayStartingSequence(Action onFinished) { Play(StartingSequence, std::move(onFinished)); }
    void LevelCompleted(int index, Action onFinished);
    void PlayFinishingSequence(Action onFinished) { Play(FinishingSequence, std::move(onFinished)); }

    void HandleCreated() override;
    void HandleStarted() override { PlayStartingSequence({}); }
    void HandleFrame() override;

private:
    bool CanPreview(int index) const;
    void Play(const GraphicSequences& sequence, Action onFinished);
    Routine PlayAnim(GraphicSequences sequence, Action callBack);

    static inline Ref<GraphicManager> instance;
    Ref<Director> director;
};

}  // namespace HelpLevels
