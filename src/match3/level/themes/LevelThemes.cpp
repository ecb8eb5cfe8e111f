/*
 * Copies a theme's sprites and fonts onto the images and texts of a target through the two Dress
 * overloads. A null image or text in the target is skipped, so a target need not have every part.
 */
#include "match3/level/themes/LevelThemes.hpp"

#include "platform/text/LocalizedText.hpp"
#include "platform/ui/Image.hpp"

namespace {

// Only the image is checked: a null sprite is assigned too, and replaces the picture that was
// there.
void Dress(const Ref<Image>& image, const Ref<Sprite>& sprite) {
    if (image) {
        image->sprite = sprite;
    }
}

void Dress(const Ref<LocalizedText>& text, const LocalizedString& font) {
    if (text) {
        // The font goes in as the secondary term; the main term is not touched.
        text->SetSecondaryTerm(font);
    }
}

}  // namespace

void LevelCompletedScreenTheme::ApplyTheme(const ThemeTarget& target) const {
    Dress(target.ribbon, ribbon);
}

void OutOfMovesScreenTheme::ApplyTheme(const ThemeTarget& target) const {
    Dress(target.background, background);
    Dress(target.text, font);
}

void LevelTargetDisplayerTheme::ApplyTheme(const ThemeTarget& target) const {
    Dress(target.background, background);
    Dress(target.limitIcon, limitIcon);
    Dress(target.limitText, limitFont);
}

void UiScreenDifficultyBasedTheme::ApplyTheme(const ThemeTarget& target) const {
    Dress(target.headerBackground, header);
    Dress(target.headerText, headerFont);
    Dress(target.background, background);
    Dress(target.contentBackground, contentBackground);
}

void BoosterButtonTheme::ApplyTheme(const ThemeTarget& target) const {
    // Every background gets the same sprite, and an empty list changes nothing.
    for (const Ref<Image>& image : target.backgrounds) {
        Dress(image, background);
    }
}
