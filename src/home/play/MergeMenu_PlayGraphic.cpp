/*
 * Fills in the play menu's title and goals whenever that menu raises its refresh event. The goal
 * displayers form a pool that is kept between openings.
 */
#include "home/play/MergeMenu_PlayGraphic.hpp"

#include "home/play/MergeMenu_Play.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/level/LevelTarget.hpp"
#include "match3/level/hud/PlayMenuLevelTargetDisplayer.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/text/LocalizedText.hpp"

void MergeMenu_PlayGraphic::HandleCreated() {
    play->OnRefreshEvent.Add(*this, &MergeMenu_PlayGraphic::Refresh);
}

void MergeMenu_PlayGraphic::Refresh() {
    title->Set("LEVEL", PlayMatch3HolderScriptable::Instance().GetLevelNum());

    const std::vector<LevelTargetData>& goals = levelList->GetLevelData().levelData.targetDatas;
    // The pool grows to the largest number of goals met so far and never shrinks. After a level
    // with four goals, one with two reuses the first two displayers and hides the others.
    while (levelTargetDisplayers.size() < goals.size()) {
        levelTargetDisplayers.push_back(levelTargetDisplayerTemplate->Create(*levelTargetDisplayerParent));
    }
    for (std::size_t i = 0; i < levelTargetDisplayers.size(); ++i) {
        PlayMenuLevelTargetDisplayer& displayer = *levelTargetDisplayers[i];
        displayer.Object().SetActive(i < goals.size());
        if (i < goals.size()) {
            // Counts from the back: with three goals, displayer 0 takes goals[2] and displayer 2
            // takes goals[0].
            const LevelTargetData& goal = goals[goals.size() - 1 - i];
            displayer.SetLabel(std::to_string(goal.targetValue));
            displayer.SetIcon(goal.levelTarget->Icon());
        }
    }
}
