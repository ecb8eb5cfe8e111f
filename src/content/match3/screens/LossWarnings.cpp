/*
 * Defines the warnings shown to a player who is about to give up, one for the heart and one for
 * the magic book. Each is an asset that holds a template, and the template's builder lays out
 * pictures and words and hands them to a prompt component. The list at the end puts the assets in
 * order for the dialogs.
 */
#include "content/match3/screens/LossWarnings.hpp"

#include "content/match3/LevelAssets.hpp"
#include "content/match3/MagicBookPictures.hpp"
#include "content/services/Economy.hpp"
#include "content/theme/Widgets.hpp"
#include "match3/level/loss/LoseConfirmationPrompt.hpp"
#include "match3/level/loss/LoseConfirmationPromptData.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Image.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"

using namespace Widgets;

namespace {

// The same box as the offer's own prompt, so the words stand in one place whether the stage shows
// the offer or a warning.
constexpr Box kWords = Bottom(0, 100, 650, 150);

SceneObject& AddHeartPicture(SceneObject& root, std::string_view sprite) {
    SceneObject& picture = AddImage(root, sprite, Top(0, -180, 280)).Object();
    // Runs on unscaled time, so the picture still pops and shakes if the game's time is slowed or
    // stopped.
    Animate(picture, Clip().ScaleBy(Keys::Ramp(0.4f, 1, 0.3f, Ease::OutBack)).RotateBy(Keys::Shake(10, 0.8f)))
        .unscaledTime = true;
    return picture;
}

void BuildHeartWarning(SceneObject& root) {
    auto& warning = root.Add<LoseConfirmationPrompt_Heart>();
    warning.heart = Hearts();
    warning.defaultGroup = AddHeartPicture(root, "ui/icons/heart-broken");
    AddBadge(*warning.defaultGroup, "-1", BottomRight(-20, 56, 120, 92));
    // Both hearts stand in the same place, as one or the other is meant to show. This one has no
    // "-1" badge, since nothing is counted off an unlimited supply.
    warning.infiniteHeartGroup = AddHeartPicture(root, "ui/icons/heart-unlimited");
    // Starts with no term, because the prompt has two to choose from, one for each kind of heart.
    warning.promptText = TermOf(AddLabel(root, LocalizedText::kNoTerm, kWords));
    warning.defaultPrompt = "Level/Warning/Heart";
    warning.infiniteHeartPrompt = "Level/Warning/UnlimitedHeart";
}

void BuildMagicBookWarning(SceneObject& root) {
    auto& warning = root.Add<LoseConfirmationPrompt_MagicBook>();
    warning.data = MagicBook();
    warning.background = AddImage(root, "", Top(0, -220, 380, 280));
    PopIn(warning.background->Object());
    warning.backgroundSprites = MagicBookPictures();
    // In the order in which the stages fill them, so that two, three or four look balanced.
    for (const Box& place : {Top(-255, -190, 124), Top(255, -190, 124), Top(0, -75, 116), Top(0, -225, 124)}) {
        Bob(warning.powerups.emplace_back(AddImage(root, "", place))->Object(), 6);
    }
    warning.powerupSprites = MagicBookPowerupPictures();
    AddLabel(root, "Level/Warning/MagicBook", kWords);
}

LoseConfirmationPromptData& HeartWarning() {
    return Assets::Define<LoseConfirmationPromptData_Heart>("HeartWarningData", [](auto& data) {
        data.promptTemplate = DefineTemplate<LoseConfirmationPrompt>("HeartWarning", BuildHeartWarning);
    });
}

LoseConfirmationPromptData& MagicBookWarning() {
    return Assets::Define<LoseConfirmationPromptData_MagicBook>("MagicBookWarningData", [](auto& data) {
        data.promptTemplate = DefineTemplate<LoseConfirmationPrompt>("MagicBookWarning", BuildMagicBookWarning);
        // The same book that the template's component is given, so both go by one state.
        data.magicBookData = MagicBook();
    });
}

}  // namespace

LoseConfirmationPromptDataProvider& LossWarnings() {
    return Assets::Define<LoseConfirmationPromptDataProvider_List>(
        "LossWarnings", [](auto& list) { list.promptDatas = {HeartWarning(), MagicBookWarning()}; });
}
