#pragma once

#include <string>

namespace Kit {

/// How one stat changes with the next upgrade, as texts for an upgrade screen.
struct UpgradeValueData {
    std::string Label;
    std::string CurrentValue;
    std::string UpgradedValue;
    /// With its sign, such as "+5" or "-0.5".
    std::string ValueChange;
};

/// Makes the texts of a change. Numbers are written with at most two decimals, no trailing zeros and at least one
/// digit before the point.
namespace UpgradeValueDataHelper {

constexpr const char* floatFormatString = "0.##";

/// A number as `floatFormatString` writes it: 2.5 is "2.5", 3 is "3" and 0.125 is "0.12". Where the language writes
/// Persian digits the point is the Persian decimal separator (U+066B), as a full stop would stand out between them.
std::string FormatFloat(float value);

/// The change is "+" and upgraded less current.
UpgradeValueData GetForAddedInt(int current, int upgraded, std::string label);
UpgradeValueData GetForAddedFloat(float current, float upgraded, std::string label);
/// The change is "-" and current less upgraded.
UpgradeValueData GetForSubtractedFloat(float current, float upgraded, std::string label);

UpgradeValueData GetForDamage(float current, float upgraded);
UpgradeValueData GetForMaxHealth(float current, float upgraded);
UpgradeValueData GetForDuration(float current, float upgraded);
/// Shorter is better, so the change is what is taken off.
UpgradeValueData GetForCooldown(float current, float upgraded);
UpgradeValueData GetForSpeed(float current, float upgraded);
UpgradeValueData GetForRadius(float current, float upgraded);

}  // namespace UpgradeValueDataHelper

}  // namespace Kit
