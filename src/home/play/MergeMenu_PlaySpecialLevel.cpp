/*
 * Switches the play menu between its normal and its help level face at each refresh, so that one
 * of the two is active at a time.
 */
#include "home/play/MergeMenu_PlaySpecialLevel.hpp"

#include "home/play/MergeMenu_Play.hpp"
#include "match3/level/help/HelpLevelsData.hpp"
#include "platform/ui/Image.hpp"

using HelpLevels::HelpLevelsData;

void MergeMenu_PlaySpecialLevel::HandleCreated() {
    menuPlay->OnRefreshEvent.Add(*this, &MergeMenu_PlaySpecialLevel::Refresh);
}

void MergeMenu_PlaySpecialLevel::Refresh() {
    // Whichever face shows can be found under the same name.
    const auto present = [](SceneObject& face, bool isShown) {
        face.SetName(isShown ? "menu" : "other");
        face.SetActive(isShown);
    };
    const bool isHelp = menuPlay->IsHelpLevel();
    present(*menuObject_normal, !isHelp);
    present(*menuObject_special, isHelp);
    // The current help level is asked for only when one is due; otherwise the banner keeps its old
    // picture, hidden along with its face.
    if (isHelp) {
        const HelpLevelsData& helpLevels = *menuPlay->_helpLevelsData;
        bannerImage->sprite = helpLevels.GetCurrentLevel().banner;
    }
}
