/*
 * Turns a stat's present and next values into texts for display. The functions named for a stat
 * only choose a label and a direction, then pass on to the added or subtracted form, which writes
 * its numbers through FormatFloat.
 */
#include "kit/upgrades/UpgradeValueData.hpp"

#include "platform/text/Localization.hpp"

#include <fmt/format.h>
#include <utility>

namespace Kit::UpgradeValueDataHelper {

namespace {

// The text component turns the digits into Persian ones as it draws, but leaves a full stop as it is.
constexpr const char* kPersianDecimalSeparator = "\u066B";

}  // namespace

std::string FormatFloat(float value) {
    std::string text = fmt::format("{:.2f}", value);
    // The two decimals guarantee a point, which stops the loop before whole digits are lost: 10
    // goes from "10.00" to "10." and then, below, to "10".
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    // What rounds to nothing is written without a sign.
    if (text == "-0") {
        // For example, -0.001 is formatted as "-0.00" and trimmed to "-0" by the steps above.
        return "0";
    }
    // The separator is swapped last because the trimming above looks for a full stop.
    if (const auto point = text.find('.'); point != std::string::npos && Localization::UsesPersianDigits()) {
        text.replace(point, 1, kPersianDecimalSeparator);
    }
    return text;
}

UpgradeValueData GetForAddedInt(int current, int upgraded, std::string label) {
    return {.Label = std::move(label),
            .CurrentValue = fmt::format("{}", current),
            .UpgradedValue = fmt::format("{}", upgraded),
            .ValueChange = fmt::format("+{}", upgraded - current)};
}

// The change is rounded on its own, not taken from the two rounded texts: 1.004 to 1.006 shows
// "1", "1.01" and "+0".
UpgradeValueData GetForAddedFloat(float current, float upgraded, std::string label) {
    return {.Label = std::move(label),
            .CurrentValue = FormatFloat(current),
            .UpgradedValue = FormatFloat(upgraded),
            .ValueChange = "+" + FormatFloat(upgraded - current)};
}

UpgradeValueData GetForSubtractedFloat(float current, float upgraded, std::string label) {
    return {.Label = std::move(label),
            .CurrentValue = FormatFloat(current),
            .UpgradedValue = FormatFloat(upgraded),
            .ValueChange = "-" + FormatFloat(current - upgraded)};
}

UpgradeValueData GetForDamage(float current, float upgraded) {
    return GetForAddedFloat(current, upgraded, "Damage");
}

UpgradeValueData GetForMaxHealth(float current, float upgraded) {
    return GetForAddedFloat(current, upgraded, "Health");
}

UpgradeValueData GetForDuration(float current, float upgraded) {
    return GetForAddedFloat(current, upgraded, "Duration");
}

UpgradeValueData GetForCooldown(float current, float upgraded) {
    return GetForSubtractedFloat(current, upgraded, "Cooldown");
}

UpgradeValueData GetForSpeed(float current, float upgraded) {
    return GetForAddedFloat(current, upgraded, "Speed");
}

UpgradeValueData GetForRadius(float current, float upgraded) {
    return GetForAddedFloat(current, upgraded, "Radius");
}

}  // namespace Kit::UpgradeValueDataHelper
