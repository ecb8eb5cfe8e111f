#pragma once

#include "platform/core/Event.hpp"
#include "platform/scene/Assets.hpp"
#include "shop/balloons/ShopBalloonBundle.hpp"

class PrefInt;

/// Decides whether a merge releases a balloon, and keeps the saved list of those that are up.
class BalloonScriptable : public Asset {
public:
    std::vector<ShopBalloonProduct> shopBalloonProductList;
    Event<> OnAddBalloonEvent;

    ShopBalloonBundleList ActiveBundles() const;
    void SetActiveBundles(const ShopBalloonBundleList& bundles);
    static PrefInt& BalloonCreatedCount();

    /// For every merge: may put up an offer for the item that it made.
    void AddActiveBundle(Vector3 mergePos, MergeItemInfoClass merged);
    /// Removes the offers that are over, too.
    void RemoveFromActiveBundles(const std::string& uid);
    /// Saves the record in place of the one with its uid.
    void ChangeOneActiveBundleData(const ShopBalloonBundle& changed);
    static ShopBalloonBundle CreateBalloonBundle(const MergeItemInfoClass& item, const ShopBalloonProduct& product);
};
