#pragma once

#include "platform/scene/Component.hpp"

#include <vector>

class Match3Runner;

/// Lets a tutorial keep some cells from matching and from being hit, so that what it shows later is still there.
class TutorialAction_LockCells final : public Component {
public:
    std::vector<Vector2Int> coordinatesToOccupy;

    void LockCells();
    void UnlockCells();

    void HandleCreated() override;

private:
    Ref<Match3Runner> runner;
};
