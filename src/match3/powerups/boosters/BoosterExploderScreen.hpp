#pragma once

#include "match3/powerups/boosters/BoosterPromptScreen.hpp"

class Camera;
class Match3Runner;
class PointerEventTrigger;
struct PointerEvent;
namespace Match3 {
class GridCell;
}

/// Asks which cell a booster should strike. A tap beside the board calls it off.
class BoosterExploderScreen final : public BoosterPromptScreen {
public:
    /// With null when the booster was called off.
    using Answer = std::function<void(Match3::GridCell*)>;

    /// Covers the screen.
    Ref<PointerEventTrigger> eventTrigger;
    /// The main camera unless set.
    Ref<Camera> camera;
    float rayDistance = 0;
    /// The layers of the board's cells.
    int layerMask = 0;

    void Show(const BoosterBase& booster, Answer answer);

    void HandleCreated() override;

private:
    void OnTapped(const PointerEvent& tap);
    Match3::GridCell* CellAt(Vector2 screenPoint) const;

    Answer onFinished;
    Ref<Match3Runner> runner;
};
