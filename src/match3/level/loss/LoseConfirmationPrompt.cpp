/*
 * Sets up a warning panel under a parent, stretches it, and lets the subclass fill it in through
 * OnCreated. The heart panel chooses between two groups and texts, while the magic book panel
 * shows the background and powerups of the current stage.
 */
#include "match3/level/loss/LoseConfirmationPrompt.hpp"

#include "match3/engine/magic-book/MagicBookData.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/ui/Image.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"

LoseConfirmationPrompt& LoseConfirmationPrompt::Create(SceneObject& parent) {
    auto& prompt = Get<LoseConfirmationPrompt>(&parent, /*resetTransform=*/true);
    prompt.Object().SetLocalScale(1);
    prompt.RectTransform().Stretch();
    // Needed on every Create, since a pooled panel may still hold what it showed last time.
    prompt.OnCreated();
    return prompt;
}

void LoseConfirmationPrompt_Heart::OnCreated() {
    const bool isUnlimited = heart->HasInfiniteTimer();
    infiniteHeartGroup->SetActive(isUnlimited);
    defaultGroup->SetActive(!isUnlimited);
    promptText->SetTerm(isUnlimited ? infiniteHeartPrompt : defaultPrompt);
}

void LoseConfirmationPrompt_MagicBook::OnCreated() {
    background->sprite = backgroundSprites->GetAt_Clamped(data->CurrentStageIndex());
    const std::vector<ItemTypeEnum>& given = data->CurrentStage()->powerups;
    // Walks the image slots, not the powerups: with three slots and two powerups, the third slot
    // is cleared and disabled.
    for (int i = 0; i < Lists::Count(powerups); ++i) {
        Image& image = *powerups[i];
        image.sprite = Lists::HasIndex(given, i) ? SpriteOf(given[i]) : nullptr;
        image.SetEnabled(static_cast<bool>(image.sprite));
    }
}

Ref<Sprite> LoseConfirmationPrompt_MagicBook::SpriteOf(ItemTypeEnum powerup) const {
    const auto found = std::ranges::find(powerupSprites, powerup, &MagicBookPowerupHolder::PowerupSprite::powerup);
    // A powerup without an entry gives null, which leaves its slot disabled.
    return found == powerupSprites.end() ? nullptr : found->sprite;
}
