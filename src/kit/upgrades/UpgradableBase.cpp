/*
 * The step and the recent mark are read from and written to the save store on each call, so assets
 * with equal keys share both.
 */
#include "kit/upgrades/UpgradableBase.hpp"

#include "platform/storage/KeyValueStore.hpp"

namespace DrelkAssets::Upgrade {

int UpgradableBase::Index() const {
    return SaveStore().GetInt(IndexKey(), 0);
}

void UpgradableBase::SetIndex(int index) {
    SaveStore().SetInt(IndexKey(), index);
}

bool UpgradableBase::IsRecentlyUpgraded() const {
    return SaveStore().GetBool(RecentKey());
}

void UpgradableBase::SetIsRecentlyUpgraded(bool isRecentlyUpgraded) {
    SaveStore().SetBool(RecentKey(), isRecentlyUpgraded);
}

void UpgradableBase::ClearRecentlyUpgraded() {
    SaveStore().DeleteKey(RecentKey());
}

void UpgradableBase::Upgrade() {
    if (!HasUpgrade()) {
        return;
    }
    SetIndex(Index() + 1);
    SetIsRecentlyUpgraded(true);
    // Raised last, so that listeners who read the step or the mark find them already updated.
    upgraded_.Raise();
}

}  // namespace DrelkAssets::Upgrade
