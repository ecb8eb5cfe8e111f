#pragma once

#include "match3/engine/kinds/ContentKinds.hpp"
#include "platform/scene/Assets.hpp"

#include <vector>

/// A ladder of rewards for a winning streak. Each win climbs a stage, each stage hands powerups to the next level, and
/// a level that is lost or abandoned closes the book again.
class MagicBookData : public Asset {
public:
    struct Stage {
        std::vector<ItemTypeEnum> powerups;
    };

    std::vector<Stage> stages;
    /// The level number from which wins count.
    int requiredLevel = 0;

    int stageCount() const { return static_cast<int>(stages.size()); }
    bool IsUnlocked() const;
    bool IsActive() const { return IsUnlocked() && CurrentStageIndex() >= 0; }
    /// -1 while the book is closed.
    int CurrentStageIndex() const;
    void SetCurrentStageIndex(int index);
    /// Null while the book is closed.
    const Stage* CurrentStage() const;

    void RecordGameStart() { SetIsPendingResult(true); }
    void RecordWin();
    void RecordLoss();

    /// Whether a level was started and has no result yet.
    static bool IsPendingResult();
    static void SetIsPendingResult(bool isPending);
    /// For the start of a run: a level that the last run left without a result counts as lost.
    static void CheckPendingResult();

    /// Turns whatever a stage lists that is no powerup into a flying clearer.
    void HandleLoaded() override;
};
