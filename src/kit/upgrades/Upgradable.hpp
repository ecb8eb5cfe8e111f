#pragma once

#include "kit/upgrades/UpgradableBase.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Kit {

/// One step of an upgradable stat: its value, and what reaching it costs.
template <class T>
class UpgradeState {
public:
    UpgradeState(T stepValue, int stepPrice) : value(std::move(stepValue)), price(stepPrice) {}

    const T& Value() const { return value; }
    int Price() const { return price; }

private:
    T value;
    int price;
};

/// An upgradable stat with its table of steps. Step 0 is where the player starts, so its price is never asked; step i
/// costs what reaching it from step i - 1 does.
template <class T>
class Upgradable : public DrelkAssets::Upgrade::UpgradableBase {
public:
    class TUpgradeState : public UpgradeState<T> {
    public:
        using UpgradeState<T>::UpgradeState;
    };

    std::vector<TUpgradeState> values;

    int Steps() const override { return static_cast<int>(values.size()); }
    bool HasUpgrade() const override { return Index() < Steps() - 1; }

    /// The value of the saved step. A saved step outside the table is brought back within it and saved so.
    T CurrentValue() {
        if (values.empty()) {
            throw std::out_of_range("the upgrade \"" + key + "\" has no steps");
        }
        const int index = std::clamp(Index(), 0, Steps() - 1);
        SetIndex(index);
        return values[index].Value();
    }
    /// The value after the next upgrade, or the present one when there is none.
    T NextValue() { return HasUpgrade() ? (*this)[Index() + 1] : CurrentValue(); }
    /// False, with the default value, when there is no step to go.
    bool TryGetNextValue(T& next) const {
        if (!HasUpgrade()) {
            next = T{};
            return false;
        }
        next = (*this)[Index() + 1];
        return true;
    }
    T MinValue() const { return (*this)[0]; }
    T MaxValue() const { return (*this)[Steps() - 1]; }
    /// Any step's value; one outside the table is a failure.
    T operator[](int step) const { return values.at(static_cast<std::size_t>(step)).Value(); }

    int UpgradeResourcePrice() const override {
        return HasUpgrade() ? values.at(static_cast<std::size_t>(Index() + 1)).Price() : 0;
    }

    /// With no steps at all, the first place is saved.
    void FullUpgrade() override { SetIndex(std::max(Steps() - 1, 0)); }

    operator T() { return CurrentValue(); }
};

}  // namespace Kit
