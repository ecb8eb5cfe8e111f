/*
 * Builds the template of the balloon that carries a shop offer, joining the shared bubble parts to
 * a countdown whose end removes the balloon.
 */
#include "content/merge/OfferBalloon.hpp"

#include "content/merge/GardenBubbles.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/shop/Catalogue.hpp"
#include "content/shop/ShopParts.hpp"
#include "content/theme/Widgets.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "merge/bubbles/MergeBubblePref_Balloon.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Templates.hpp"
#include "shop/balloons/BalloonScriptable.hpp"
#include "shop/purchase/ShopBundleOfferPurchase.hpp"

using namespace Widgets;

namespace {

void BuildBalloon(SceneObject& root) {
    auto& balloon = root.Add<MergeBubblePref_Balloon>();
    balloon.balloonSo = BalloonOffers();
    balloon.eventHolder = HomeEvents();
    balloon.offerHelperPref = OfferPurchaseTemplate();
    SceneObject& body = AttachBubbleParts(balloon, "merge/board/balloon", {144, 224}, Middle(0, -44, 84));

    // The timer sits on the root beside the balloon, but its text hangs on the body, so the
    // figures move with the picture.
    auto& timer = root.Add<TimerDisplayer>();
    timer.eventHolder = HomeEvents();
    timer.timerText = AddText(body, "Time", "", Bottom(0, 8, 130, 40), TextStyles::kLight.Sized(26));
    // This link alone ties the countdown to the balloon's end here; without it the timer would
    // finish and leave the balloon standing.
    timer.OnFinishEvent.Add(balloon, &MergeBubblePref_Balloon::DestroyBalloon);
    balloon.timerDisplayer = timer;
}

}  // namespace

MergeBubblePref_Balloon& OfferBalloonTemplate() {
    return DefineTemplate<MergeBubblePref_Balloon>("OfferBalloon", BuildBalloon);
}
