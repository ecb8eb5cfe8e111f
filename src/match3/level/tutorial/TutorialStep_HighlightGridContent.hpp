#pragma once

#include "framework/tutorial/TutorialSteps.hpp"
#include "match3/engine/kinds/ContentKinds.hpp"

#include <vector>

class Match3Runner;

namespace Match3 {
class GridCell;
}

/// Lifts everything of some kinds out of the tint until its finish event. An item goes up with its floor layer.
class TutorialStep_HighlightGridContent final : public DrelkAssets::Tutorial::TutorialStep_General {
public:
    std::vector<ItemTypeEnum> itemTypes;
    std::vector<UnderlayTypeEnum> underlayTypes;
    std::vector<OverlayTypeEnum> overlayTypes;
    /// Lifts the cells of those items and floor layers too.
    bool highlightCell = false;
    Ref<DrelkAssets::Tutorial::TutorialOnTopManager> onTopManager;

    void Initialize(DrelkAssets::Tutorial::TutorialProvider& provider) override;
    void Run() override;
    void Finish() override;

private:
    struct Lifted {
        Ref<SceneObject> object;
        Ref<SceneObject> home;
    };

    Routine LiftAll();
    void LiftContentOf(const Match3::GridCell& cell);
    void Lift(SceneObject& object, Ref<SceneObject> home);

    Ref<Match3Runner> runner;
    Ref<SceneObject> onTopObject;
    std::vector<Lifted> lifted_;
};
