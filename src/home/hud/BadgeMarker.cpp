/*
 * Switches a badge between a text and a green plus, and hides or shows the whole badge for alerts.
 */
#include "home/hud/BadgeMarker.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Image.hpp"

void BadgeMarker::ShowData(std::string text) {
    // Logged before the move, which leaves the parameter with no dependable content.
    Log::Info("count booster {}", text);
    textObject->text = std::move(text);
}

void BadgeMarker::ActiveGreenCirclePlus(bool isActive) {
    circleImage->sprite = circleSprites.at(isActive ? 1 : 0);
    greenPlusObject->SetActive(isActive);
    // The text and the plus exclude each other.
    textObject->Object().SetActive(!isActive);
}

void BadgeMarker::ShowAlert(bool isShown) {
    Activation(isShown);
    ShowData("!");
}
