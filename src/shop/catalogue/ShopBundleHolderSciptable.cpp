/*
 * Keeps the shop's stock and the record of bought offers, and answers for prices and pictures. The
 * merge items live in two lists, held in memory and saved as JSON. Reading either passes through
 * EnsureStock, which keeps the lists, loads them, or draws new ones from the templates. A purchase
 * lowers the count in the entry that the card shares and saves the list again.
 */
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"

#include "framework/prefs/PrefJson.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "services/remote/RemoteHolder_ShopBundleOffer.hpp"
#include "services/saved/SaveTimeScriptable.hpp"

namespace {

constexpr const char* kPurchasedKey = "SaveBundlePurchased";
constexpr const char* kNormalsKey = "SaveBundleMergeNormal";
constexpr const char* kSpecialsKey = "SaveBundleMergeSpecial";

struct SavedStock {
    ShopMergeStock list;

    JSON_RECORD(list)
};

ShopMergeStock LoadStock(const char* key) {
    ShopMergeStock stock = PrefJson::Load<SavedStock>(key).list;
    // Later code takes entries to be non-null. If nothing is left after this, the list counts as
    // empty and EnsureStock draws anew.
    std::erase(stock, nullptr);
    return stock;
}

// Collects the types drawn so far at one level, for Draw to pass along with its next request.
// Types at other levels are left out: with A drawn at level 3 and B at level 5, level 3 gives only
// A.
std::vector<MergeItemEnum> ChainsAtLevel(const ShopMergeStock& stock, int level) {
    std::vector<MergeItemEnum> chains;
    for (const auto& bundle : stock) {
        if (bundle->level == level) {
            chains.push_back(bundle->itemInfo.type);
        }
    }
    return chains;
}

Ref<Sprite> NearestSprite(const std::vector<Ref<Sprite>>& sprites, int index) {
    // With four sprites, index -2 gives sprite 0 and index 9 gives sprite 3. The list must not be
    // empty, or at() throws.
    return sprites.at(Math::Clamp(index, 0, Lists::Count(sprites) - 1));
}

}  // namespace

StringListWrapper ShopBundleHolderSciptable::PurchasedList() const {
    return PrefJson::Load<StringListWrapper>(kPurchasedKey);
}

void ShopBundleHolderSciptable::SetPurchasedList(const StringListWrapper& list) {
    PrefJson::Save(list, kPurchasedKey);
}

bool ShopBundleHolderSciptable::IsUidPurchased(const std::string& uid) const {
    return Lists::Contains(PurchasedList().items, uid);
}

std::vector<ShopResourceBundle> ShopBundleHolderSciptable::AllBundleOffers() const {
    std::vector<ShopResourceBundle> offers;
    for (const Ref<RemoteHolder_ShopBundleOffer>& remote : remoteShopOfferSo) {
        // Unset references are skipped. The offers keep the order of the remotes, and duplicates
        // stay in.
        if (remote) {
            std::ranges::copy(remote->Value().offers, std::back_inserter(offers));
        }
    }
    return offers;
}

// --- Merge items ---

const ShopMergeStock& ShopBundleHolderSciptable::BundleMergeNormals() {
    EnsureStock();
    return _bundleMergeNormals;
}

const ShopMergeStock& ShopBundleHolderSciptable::BundleMergeSpecials() {
    EnsureStock();
    return _bundleMergeSpecials;
}

void ShopBundleHolderSciptable::SetBundleMergeNormals(ShopMergeStock stock) {
    // The parameter is a copy of the list but shares its entries, so a caller may pass the member
    // itself and the cards' pointers still match afterwards.
    _bundleMergeNormals = std::move(stock);
    PrefJson::Save(SavedStock{_bundleMergeNormals}, kNormalsKey);
}

void ShopBundleHolderSciptable::SetBundleMergeSpecials(ShopMergeStock stock) {
    _bundleMergeSpecials = std::move(stock);
    PrefJson::Save(SavedStock{_bundleMergeSpecials}, kSpecialsKey);
}

DateTime ShopBundleHolderSciptable::GetBundleTimer() const {
    return saveTimeEventBundleMerge->GetFinishDateTime();
}

void ShopBundleHolderSciptable::EnsureStock() {
    // Stock survives only while the timer runs and both keys are saved. Lists in memory win over
    // the saved ones; if either is still empty after loading, both are drawn again.
    if (saveTimeEventBundleMerge->HasTime() && PrefJson::Exists(kNormalsKey) && PrefJson::Exists(kSpecialsKey)) {
        if (!HasStock()) {
            _bundleMergeNormals = LoadStock(kNormalsKey);
            _bundleMergeSpecials = LoadStock(kSpecialsKey);
        }
        if (HasStock()) {
            return;
        }
    }
    SetBundleMergeNormals(Draw(bundleMergeNormalInfos, MergeItemRarity::Normal));
    SetBundleMergeSpecials(Draw(bundleMergeSpecialInfos, MergeItemRarity::Special));
    // Restarted last: if the app stopped between the saves after the time had run out, the next
    // call would draw again instead of keeping an old list for a whole new period.
    saveTimeEventBundleMerge->SetTimeAgain();
}

ShopMergeStock ShopBundleHolderSciptable::Draw(const std::vector<ShopMergeBundle>& templates,
                                               MergeItemRarity rarity) const {
    ShopMergeStock stock;
    for (const ShopMergeBundle& wanted : templates) {
        const auto item = itemHolder->GetRandomItemInfo(wanted.level, ChainsAtLevel(stock, wanted.level));
        // A template for which no item is found is dropped, so the stock can be shorter than the
        // templates.
        if (!item) {
            continue;
        }
        const auto [price, discount] = itemHolder->GetItemBuyPrice(rarity, wanted.level);
        // Level, count and cells to unlock come from the template. Working on a copy keeps later
        // purchases from lowering the template's own numberToBuy.
        ShopMergeBundle& drawn = *stock.emplace_back(wanted.ShallowCopy());
        drawn.itemInfo = *item;
        drawn.price = price;
        drawn.discount = discount;
    }
    return stock;
}

std::shared_ptr<ShopMergeBundle> ShopBundleHolderSciptable::BungleMergePurchasedOnce(
    const std::shared_ptr<ShopMergeBundle>& bought) {
    // May replace both lists, in which case an entry that a card still holds from before is found
    // in neither.
    EnsureStock();
    if (Lists::Contains(_bundleMergeNormals, bought)) {
        // The card shares this entry, so it sees the count go from 3 to 2 without being given a
        // new one. The search above goes by pointer: an equal copy would not match.
        --bought->numberToBuy;
        SetBundleMergeNormals(_bundleMergeNormals);
        return bought;
    }
    if (Lists::Contains(_bundleMergeSpecials, bought)) {
        --bought->numberToBuy;
        SetBundleMergeSpecials(_bundleMergeSpecials);
        return bought;
    }
    Log::Error("ERROR: bundleMerge NOT find type.{0} lv.{1} count.{2}", ToString(bought->itemInfo.type),
               bought->itemInfo.level, bought->numberToBuy);
    // A fresh entry has numberToBuy 0, so the caller gets a sold-out bundle and never a null
    // pointer.
    return std::make_shared<ShopMergeBundle>();
}

// --- Prices and pictures ---

int ShopBundleHolderSciptable::GetResourcePrice(ShopEnum type) const {
    // Handled apart because front() below needs at least one entry.
    if (resourcePrices.empty()) {
        Log::Error("ERROR: resource price NOT found type.{0}", ToString(type));
        return 1;
    }
    const auto entry = std::ranges::find(resourcePrices, type, &ShopResourcePriceClass::_type);
    return entry == resourcePrices.end() ? resourcePrices.front().price : entry->price;
}

std::vector<ShopResourceClass> ShopBundleHolderSciptable::MakeResourceListUsable(
    const std::vector<ShopResourceClass>& resources) {
    std::vector<ShopResourceClass> usable;
    for (const ShopResourceClass& resource : resources) {
        // A kind without members passes unchanged. A group gives one entry per member, each with
        // the full count: a count of 2 over three members becomes three entries of 2, not a split.
        const std::span<const ShopEnum> members = MembersOf(resource.type);
        if (members.empty()) {
            usable.push_back(resource);
        }
        for (const ShopEnum kind : members) {
            usable.push_back({kind, resource.count, resource.minutes});
        }
    }
    return usable;
}

Ref<Sprite> ShopBundleHolderSciptable::GetBundleBackgroundSprite(int index) const {
    return NearestSprite(bundleBackgroundSprites, index);
}

Ref<Sprite> ShopBundleHolderSciptable::GetBundleIconSprite(int index) const {
    return NearestSprite(bundleIconSprites, index);
}
