#pragma once

#include "platform/core/Event.hpp"
#include "platform/scene/Assets.hpp"

#include <string>
#include <vector>

namespace Kit {

struct UpgradeValueData;

/// Something that the player can raise step by step, for a price that whoever sells it takes.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;

    /// After each step up.
    virtual Event<>& Upgraded() = 0;
    virtual int Index() const = 0;
    virtual bool HasUpgrade() const = 0;
    /// What the next step costs: 0 once there is none.
    virtual int UpgradeResourcePrice() const = 0;
    virtual void Upgrade() = 0;
    /// The lines that an upgrade screen shows of the step to come.
    virtual std::vector<UpgradeValueData> GetUpgradeValueDatas() = 0;
};

}  // namespace Kit

namespace DrelkAssets::Upgrade {

/// The saved part of an upgradable stat: its step, under its key and "Upgrade", and whether it was raised since an
/// upgrade screen last looked, under its key and "UpgradeRecent". The asset holds nothing else: every read and write
/// goes to the save. A game derives one asset a stat from `Upgradable<T>`, which knows the steps.
class UpgradableBase : public Asset, public Kit::IUpgradable {
public:
    /// The beginning of both keys.
    std::string key;

    Event<>& Upgraded() override { return upgraded_; }

    /// 0 while nothing is saved.
    int Index() const override;
    void SetIndex(int index);
    bool IsRecentlyUpgraded() const;
    void SetIsRecentlyUpgraded(bool isRecentlyUpgraded);
    /// Forgets the mark of a recent upgrade.
    void ClearRecentlyUpgraded();

    /// Raises the step by one, marks it recent and tells of it, while there is a step to go. Paying is the caller's
    /// business.
    void Upgrade() override;

    virtual int Steps() const = 0;
    /// Saves the last step, telling nobody and marking nothing.
    virtual void FullUpgrade() = 0;

private:
    std::string IndexKey() const { return key + "Upgrade"; }
    std::string RecentKey() const { return key + "UpgradeRecent"; }

    Event<> upgraded_;
};

}  // namespace DrelkAssets::Upgrade
