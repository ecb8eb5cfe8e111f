/*
 * Redraws the magic book strip each time the play menu refreshes. A locked book shows the mission
 * object and nothing more is updated; an unlocked one sets the bar, text, animation and picture
 * from the same stage number.
 */
#include "home/play/MergeMenu_PlayMagicBook.hpp"

#include "home/menus/InfoMenuEnum.hpp"
#include "home/play/MergeMenu_Play.hpp"
#include "match3/engine/magic-book/MagicBookData.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

#include <fmt/core.h>

void MergeMenu_PlayMagicBook::HandleCreated() {
    play->OnRefreshEvent.Add(*this, &MergeMenu_PlayMagicBook::Refresh);
    infoButton->onClick.Add(*this, [this] { eventHolder->CallMenuOpenInfoEvent.Raise(InfoMenuEnum::MagicBook); });
}

void MergeMenu_PlayMagicBook::Refresh() {
    const bool isUnlocked = _magicBoodData->IsUnlocked();
    missionObject->SetActive(!isUnlocked);
    magicBookObject->SetActive(isUnlocked);
    if (!isUnlocked) {
        return;
    }

    // The index counts from zero but the stage shown counts from one, so index 0 of 5 stages reads
    // "1/5".
    const int stage = _magicBoodData->CurrentStageIndex() + 1;
    const int lastStage = _magicBoodData->stageCount();
    Log::Info("PlayMenu. MagicBook. currentLevel.{} maxLevel.{}", stage, lastStage);
    bookFillBar->fillAmount = Math::Progress(stage, lastStage);
    stageText->text = fmt::format("{}/{}", stage, lastStage);
    _animator->Play("Stage1");
    _animator->SetInt("stageLevel", stage);
    // Back to a zero-based index, held within the list: with five sprites, stage 7 gives 6 and is
    // clamped to 4, the last picture.
    magicBookImage->sprite = magicBookSprites.at(Math::Clamp(stage - 1, 0, Lists::Count(magicBookSprites) - 1));
}
