#pragma once

#include "framework/prefs/StringListWrapper.hpp"
#include "shop/catalogue/ShopMergeBundle.hpp"

class MergeItemHolderScriptable;
class RemoteHolder_ShopBundleOffer;
class SaveIntScriptable;
class SaveTimeEventScriptable;
class Sprite;

/// Everything that the shop sells, and the saved record of what has been bought and what is still in stock.
class ShopBundleHolderSciptable : public Asset {
public:
    Ref<MergeItemHolderScriptable> itemHolder;
    /// What is sold for money, in the shop's order.
    std::vector<ShopResourceBundle> BundleResources;
    /// The merge items are drawn anew when this runs out.
    Ref<SaveTimeEventScriptable> saveTimeEventBundleMerge;
    std::vector<Ref<RemoteHolder_ShopBundleOffer>> remoteShopOfferSo;
    Ref<SaveIntScriptable> saveIntAvailableGridCell;
    std::vector<ShopMergeBundle> bundleMergeNormalInfos;
    std::vector<ShopMergeBundle> bundleMergeSpecialInfos;
    std::vector<Ref<Sprite>> bundleBackgroundSprites;
    std::vector<Ref<Sprite>> bundleIconSprites;
    // In gems.
    int heartRefillPrice = 0;
    std::vector<ShopResourcePriceClass> resourcePrices;

    /// The product ids and uids of the offers that have been bought.
    StringListWrapper PurchasedList() const;
    void SetPurchasedList(const StringListWrapper& list);
    bool IsUidPurchased(const std::string& uid) const;

    /// Copies, which outlast the next remote record.
    std::vector<ShopResourceBundle> AllBundleOffers() const;

    // Reading either list loads both, or draws them anew when their time is up.
    const ShopMergeStock& BundleMergeNormals();
    const ShopMergeStock& BundleMergeSpecials();
    void SetBundleMergeNormals(ShopMergeStock stock);
    void SetBundleMergeSpecials(ShopMergeStock stock);
    DateTime GetBundleTimer() const;
    /// Takes one from the stock and gives its entry back; a sold-out one for an entry that is no longer in stock.
    std::shared_ptr<ShopMergeBundle> BungleMergePurchasedOnce(const std::shared_ptr<ShopMergeBundle>& bought);

    /// A kind without a price of its own costs as much as the first that has one.
    int GetResourcePrice(ShopEnum type) const;
    /// For showing: spells out the kinds that stand for all powerups or all boosters.
    static std::vector<ShopResourceClass> MakeResourceListUsable(const std::vector<ShopResourceClass>& resources);

    // An index beyond either end gives the picture at that end.
    Ref<Sprite> GetBundleBackgroundSprite(int index) const;
    Ref<Sprite> GetBundleIconSprite(int index) const;

private:
    void EnsureStock();
    bool HasStock() const { return !_bundleMergeNormals.empty() && !_bundleMergeSpecials.empty(); }
    ShopMergeStock Draw(const std::vector<ShopMergeBundle>& templates, MergeItemRarity rarity) const;

    ShopMergeStock _bundleMergeNormals;
    ShopMergeStock _bundleMergeSpecials;
};
