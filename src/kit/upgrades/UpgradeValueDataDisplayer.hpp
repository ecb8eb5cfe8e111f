#pragma once

#include "kit/upgrades/UpgradeValueData.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

#include <optional>
#include <string>

class Text;

namespace Kit {

/// One line of an upgrade screen: fills its text from a change and whether it can still be bought. The formats take
/// {0} the label, {1} the present value, {2} the change and {3} the upgraded value.
class UpgradeValueDataDisplayer : public Component {
public:
    Ref<Text> text;
    /// While an upgrade is to be had.
    std::string upgradeString;
    /// Once the stat is at its last step.
    std::string upgradedString;

    /// A copy of this template under `parent`.
    UpgradeValueDataDisplayer& Create(SceneObject& parent) const;
    UpgradeValueDataDisplayer& Create(Kit::UpgradeValueData data, SceneObject& parent, bool hasUpgrade) const;

    // Each write shows the line anew.
    const std::optional<Kit::UpgradeValueData>& UpgradeValueData() const { return _upgradeValueData; }
    void SetUpgradeValueData(std::optional<Kit::UpgradeValueData> data);
    bool HasUpgrade() const { return _hasUpgrade; }
    void SetHasUpgrade(bool hasUpgrade);

protected:
    void HandleCreated() override { Refresh(); }

private:
    /// Empty without data.
    void Refresh();

    std::optional<Kit::UpgradeValueData> _upgradeValueData;
    bool _hasUpgrade = false;
};

}  // namespace Kit
