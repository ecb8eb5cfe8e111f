#pragma once

#include "framework/prefs/StringListWrapper.hpp"
#include "platform/scene/Component.hpp"
#include "services/remote/FeatureConfigs.hpp"
#include "shop/bundles/ShopResourceBundle.hpp"

class MergeEventHolderSciptable;
class MergeMenu_Gift;
class PlayerDataHolderScriptable;
class RemoteHolder_Gift;
class ResourceHolderScriptable;
class ShopBundleHolderSciptable;

/// Hands over, once, the bundle that the operators have addressed to this player in the remote gift list.
class MenuMaster_Gift : public Component {
public:
    Ref<SceneObject> menuParent;
    Ref<MergeMenu_Gift> menuPref;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<RemoteHolder_Gift> remoteHolderGift;
    Ref<PlayerDataHolderScriptable> playerDataHolderSo;
    Ref<ShopBundleHolderSciptable> shopBundleHolderSo;
    Ref<ResourceHolderScriptable> resourceHolderSo;

    /// What the gift holds that waits to be claimed.
    const ShopResourceBundle& CurrentResourceBundle() const { return _currentResourceBundle; }
    StringListWrapper GiftClaimed() const;
    void SetGiftClaimed(const StringListWrapper& claimed);

    /// Only the first gift in the list for this player is considered.
    void CheckToOpen();
    /// By product id or uid; the shop's own bundles come before the timed offers.
    std::optional<ShopResourceBundle> FindGiftBundle(const std::string& shopUid) const;
    void CallOpenMenu();
    void OnClaimGift();

    void HandleStarted() override;

private:
    Ref<MergeMenu_Gift> _currentMenuPref;
    bool _isCallToOpen = false;
    GiftPackConfig _currentGift;
    ShopResourceBundle _currentResourceBundle;
};
