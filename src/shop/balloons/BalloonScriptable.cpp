/*
 * Turns merges into timed balloon offers and keeps them as one JSON list in the preferences. There
 * is no copy in memory: each change loads the list, edits it and saves it whole, so a list held
 * across another call here can be out of date. A new offer is saved first and announced
 * afterwards, since listeners read it back from the saved list.
 */
#include "shop/balloons/BalloonScriptable.hpp"

#include "framework/prefs/PrefInt.hpp"
#include "framework/prefs/PrefJson.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "shop/purchase/PurchaseRequests.hpp"

namespace {

constexpr const char* kCreatedKey = "BalloonSoCreated";
constexpr const char* kActiveBundlesKey = "BalloonSoActiveBundles";
constexpr int kMostBalloons = 4;
constexpr double kChance = 0.7;

}  // namespace

ShopBalloonBundleList BalloonScriptable::ActiveBundles() const {
    return PrefJson::Load<ShopBalloonBundleList>(kActiveBundlesKey);
}

void BalloonScriptable::SetActiveBundles(const ShopBalloonBundleList& bundles) {
    PrefJson::Save(bundles, kActiveBundlesKey);
}

PrefInt& BalloonScriptable::BalloonCreatedCount() {
    return PrefInt::Get(kCreatedKey);
}

void BalloonScriptable::AddActiveBundle(Vector3 mergePos, MergeItemInfoClass merged) {
    // A merge to a level that no product sells ends here, before anything is loaded or drawn.
    const auto product = std::ranges::find(shopBalloonProductList, merged.level, &ShopBalloonProduct::level);
    if (product == shopBalloonProductList.end()) {
        return;
    }
    // Called for its sweep of ended offers, which would otherwise take up places among the four
    // counted below.
    RemoveFromActiveBundles("");
    ShopBalloonBundleList active = ActiveBundles();
    // With four offers up, no number is drawn. Otherwise a draw of 0.65 goes on to make an offer,
    // and one of 0.7 does not.
    if (Lists::Count(active.list) >= kMostBalloons || Random::Source().NextDouble() >= kChance) {
        return;
    }
    PrefInt& created = BalloonCreatedCount();
    // Counts offers ever made, not those still up, so a uid is not used again after its offer is
    // removed. A stored count of 7 gives BalloonSoUid_8.
    created.SetValue(created.Value() + 1);
    ShopBalloonBundle& bundle = active.list.emplace_back(CreateBalloonBundle(merged, *product));
    bundle.uid = fmt::format("BalloonSoUid_{}", created.Value());
    bundle.pos = mergePos;
    SetActiveBundles(active);
    OnAddBalloonEvent.Raise();
}

void BalloonScriptable::RemoveFromActiveBundles(const std::string& uid) {
    ShopBalloonBundleList active = ActiveBundles();
    std::erase_if(active.list, [&](const ShopBalloonBundle& bundle) {
        // An offer that ends while it is being paid for is still owed.
        return bundle.uid == uid || (bundle.IsFinished() && !PurchaseRequests::Current().IsOpen(bundle.uid));
    });
    SetActiveBundles(active);
}

void BalloonScriptable::ChangeOneActiveBundleData(const ShopBalloonBundle& changed) {
    ShopBalloonBundleList active = ActiveBundles();
    const auto saved = std::ranges::find(active.list, changed.uid, &ShopBalloonBundle::uid);
    if (saved == active.list.end()) {
        Log::Error("ERROR: BalloonScriptable active bundle NOT found uid.{}", changed.uid);
        return;
    }
    *saved = changed;
    SetActiveBundles(active);
}

ShopBalloonBundle BalloonScriptable::CreateBalloonBundle(const MergeItemInfoClass& item,
                                                         const ShopBalloonProduct& product) {
    ShopBalloonBundle bundle{.product = product, .itemInfo = item};
    // The duration is left at its default of one hour, so an offer made at 10:20 UTC ends at
    // 11:20.
    bundle.SetEndTime();
    return bundle;
}
