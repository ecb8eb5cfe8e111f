/*
 * Declares the balloon kind of bubble, whose state is a copy of its shop bundle. Balloons are made
 * through Create, which fills the bundle, the master and the offer helper that the other methods
 * rely on.
 */
#pragma once

#include "merge/bubbles/MergeBubblePref.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "shop/balloons/ShopBalloonBundle.hpp"

#include <optional>
#include <vector>

class BalloonScriptable;
class BubbleMaster_Balloon;
class MergeEventHolderSciptable;
class ShopBundleOfferPurchase;
class TimerDisplayer;

/// A balloon that carries an item on sale until its offer runs out. Once bought, the item moves to a storage bubble.
class MergeBubblePref_Balloon : public MergeBubblePref {
public:
    Ref<BalloonScriptable> balloonSo;
    Ref<TimerDisplayer> timerDisplayer;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<ShopBundleOfferPurchase> offerHelperPref;

    static MergeBubblePref_Balloon& Create(const MergeBubblePref_Balloon& balloonTemplate, SceneObject& parent,
                                           const ShopBalloonBundle& bundle, BubbleMaster_Balloon& master,
                                           bool isNowCreated);

    /// A template has none.
    const ShopBalloonBundle& BalloonBundle() const { return bundle_.value(); }
    // Valid only after Create, which sets the helper it dereferences.
    ShopBundleOfferPurchase& OfferHelperCreated() const { return *offerHelper_; }
    void OnPurchaseDone();
    void DestroyBalloon() { Object().Destroy(); }

    std::vector<MergeItemInfoClass> BubbleItemInfos() const override;
    Vector3 HandlePos() const override { return BalloonBundle().pos; }
    // Changes only the copy held here; SavePosition passes it on to balloonSo.
    void SetHandlePos(Vector3 position) override { bundle_.value().pos = position; }
    void OnClick() override;
    void SavePosition() override;

private:
    Ref<BubbleMaster_Balloon> _master;
    // Empty in a template. BubbleItemInfos then gives no items, while BalloonBundle, HandlePos and
    // SetHandlePos throw.
    std::optional<ShopBalloonBundle> bundle_;
    Ref<ShopBundleOfferPurchase> offerHelper_;
};
