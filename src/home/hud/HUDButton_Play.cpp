/*
 * Keeps the button's face in step with the help levels and sends out its taps. RefreshGraphic runs
 * at creation, on each enable and when a help level is skipped, since a skip can bring the level
 * number back. The click is wired straight to OnClick, so it does not pass through
 * HUDButton::OnClickButton.
 */
#include "home/hud/HUDButton_Play.hpp"

#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/level/help/HelpLevelsData.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"

void HUDButton_Play::HandleCreated() {
    thisButton->onClick.Add(*this, &HUDButton_Play::OnClick);
    RefreshGraphic();
}

void HUDButton_Play::HandleEnabled() {
    eventHolder->OnSkipHelpLevelEvent.Add(*this, &HUDButton_Play::RefreshGraphic);
    RefreshGraphic();
}

void HUDButton_Play::HandleDisabled() {
    eventHolder->OnSkipHelpLevelEvent.Remove(*this, &HUDButton_Play::RefreshGraphic);
}

void HUDButton_Play::RefreshGraphic() {
    if (_helpLevelsData->HasHelpLevel()) {
        levelLocalize->SetTerm(helpString, levelTextFont_help);
        return;
    }
    // A help text may have run right to left, but digits must not, or level 12 would read as 21.
    levelText->isRightToLeft = false;
    levelLocalize->SetTerm(LocalizedText::kNoTerm, levelTextFont_normal);
    levelText->text = std::to_string(playMatch3Holder->GetLevelNum());
}

void HUDButton_Play::OnClick() {
    eventHolder->OnPressPlayHUDEvent.Raise();
    eventHolder->CallMenuOpenEventPlay.Raise();
    _animator->Play("Clicked");
    OnClickExtraEvent.Raise();
}
