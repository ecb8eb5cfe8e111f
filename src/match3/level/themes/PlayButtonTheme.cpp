/*
 * Sets the two sprites of the play button, either from the help theme or through the
 * difficulty-based choice of the base class. The choice is made anew whenever the last help level
 * number changes.
 */
#include "match3/level/themes/PlayButtonTheme.hpp"

#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/level/help/HelpLevelsData.hpp"
#include "platform/ui/Image.hpp"

void PlayButtonTheme::ApplyTheme(const ThemeTarget& target) const {
    target.background->sprite = background;
    target.foreground->sprite = foreground;
}

void PlayButtonThemeManager::HandleCreated() {
    DifficultyBasedThemeManager::HandleCreated();
    // Added on top of what the base class sets up; without it the button would keep its old look
    // after such a change.
    HelpLevels::HelpLevelsData::LastHelpLevelNumberChanged.Add(*this, &PlayButtonThemeManager::ApplyTheme);
}

void PlayButtonThemeManager::ApplyTheme() {
    // The first help level belongs to the opening story, not to the play button.
    if (PlayMatch3HolderScriptable::Instance().GetLevelNum() != 1 && helpLevelsData->HasHelpLevel()) {
        helpTheme->ApplyTheme(target);
    } else {
        DifficultyBasedThemeManager::ApplyTheme();
    }
}
