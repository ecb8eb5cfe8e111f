/*
 * Shows the level numbers and a fill that closes part of its gap to the target each frame.
 * RefreshAll starts a level from empty, and Fill_Change then moves the target.
 */
#include "kit/levels/LevelProgress_Circle.hpp"

#include "platform/scene/SceneObject.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Image.hpp"

#include <fmt/format.h>

namespace Kit {

void LevelProgress_Circle::HandleCreated() {
    if (instance) {
        // Hidden at once, so that it never shows over the first one while it waits to go.
        Object().SetActive(false);
        Object().Destroy();
        return;
    }
    instance = *this;
    Object().KeepAcrossScenes();
}

void LevelProgress_Circle::RefreshAll(int levelNum) {
    const int shown = isTestNum ? testLevel : levelNum;
    if (num1_text) {
        num1_text->SetText(fmt::format("{}", shown));
    }
    if (num2_text) {
        num2_text->SetText(fmt::format("{}", shown + 1));
    }
    // The target is emptied with the fill, or the next frames would ease back towards the old
    // progress.
    perc_virtual = 0;
    if (fillImage) {
        fillImage->fillAmount = 0;
    }
}

void LevelProgress_Circle::RefreshAll(int levelNum, Color /*fillColor*/) {
    RefreshAll(levelNum);
}

void LevelProgress_Circle::Fill_move() {
    if (fillImage) {
        // Towards a target of 1 the fill goes 0, 0.1, 0.19, 0.271, in ever smaller steps.
        fillImage->fillAmount += (perc_virtual - fillImage->fillAmount) * kEasing;
    }
}

}  // namespace Kit
