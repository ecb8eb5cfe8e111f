/*
 * Keeps one line of text in step with its upgrade data and its flag. Both setters store their
 * value and redraw through Refresh, so the order of the calls does not matter. The longer Create
 * copies the template first and then fills the copy, which leaves the template unchanged.
 */
#include "kit/upgrades/UpgradeValueDataDisplayer.hpp"

#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"

#include <fmt/format.h>

namespace Kit {

UpgradeValueDataDisplayer& UpgradeValueDataDisplayer::Create(SceneObject& parent) const {
    return Instantiate(*this, &parent);
}

UpgradeValueDataDisplayer& UpgradeValueDataDisplayer::Create(Kit::UpgradeValueData data, SceneObject& parent,
                                                             bool hasUpgrade) const {
    UpgradeValueDataDisplayer& displayer = Create(parent);
    displayer.SetUpgradeValueData(std::move(data));
    displayer.SetHasUpgrade(hasUpgrade);
    return displayer;
}

void UpgradeValueDataDisplayer::SetUpgradeValueData(std::optional<Kit::UpgradeValueData> data) {
    _upgradeValueData = std::move(data);
    Refresh();
}

void UpgradeValueDataDisplayer::SetHasUpgrade(bool hasUpgrade) {
    _hasUpgrade = hasUpgrade;
    Refresh();
}

void UpgradeValueDataDisplayer::Refresh() {
    if (!_upgradeValueData) {
        text->SetText({});
        return;
    }
    // The formats are only known at run time, so fmt cannot check them while compiling, and a
    // malformed one throws here. With "{0}: {1} (+{2})", a label "Speed", value 10 and change 2
    // give "Speed: 10 (+2)".
    const Kit::UpgradeValueData& data = *_upgradeValueData;
    // The texts are arguments, never part of the format, so whatever they hold is shown as it is.
    text->SetText(fmt::format(fmt::runtime(_hasUpgrade ? upgradeString : upgradedString), data.Label, data.CurrentValue,
                              data.ValueChange, data.UpgradedValue));
}

}  // namespace Kit
