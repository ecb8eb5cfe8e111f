/*
 * Builds the shop's stock as data: bundles sold for money, merge items sold for coins, gem prices,
 * balloon products, timed offers and the rescue bundle. Small helpers turn a few numbers into full
 * bundles, and `ShopCatalogue` gathers the results into one named asset together with the sprites
 * that the bundles' indices select. Names carry much of the wiring, since product ids, name terms
 * and sprite paths are put together from the same strings. The timed offers stay outside that
 * asset: `AuthoredOffers` pairs them with shared windows and schedules, which `PublishOfferRules`
 * also registers by name.
 */
#include "content/shop/Catalogue.hpp"

#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/services/RemoteRecords.hpp"
#include "content/services/SavedValueAssets.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "platform/render/Sprite.hpp"
#include "shop/balloons/BalloonScriptable.hpp"

namespace {

using enum ShopEnum;

// In minutes, the unit in which bundles give the length of a timed reward: six hours of hearts are
// 6 * 60 = 360.
constexpr int kHour = 60;
// In hours, unlike `kHour`, and handed to `SavedWindow` without conversion.
constexpr int kHoursBetweenStocks = 8;

// What a shop bundle's two indices stand for.
enum Backdrop { kGarden, kPool, kSunset, kRose, kNight };
// Must keep the order of `Backdrop`: `ShopCatalogue` loads the sprites in this order, so a
// backdrop's value is its sprite's position.
constexpr const char* kBackdropNames[] = {"garden", "pool", "sunset", "rose", "night"};
enum Goods { kHandful, kPouch, kBowl, kJar, kCoffer, kBasket, kPresent, kLamp, kCarpet, kCrown };
// Must keep the order of `Goods`. A name also ends up in the product id and the sprite path, so
// changing "basket" changes `bundle_basket`, its term `Product/bundle_basket` and the picture
// `shop/goods/basket`.
constexpr const char* kGoodsNames[] = {"handful", "pouch",   "bowl", "jar",    "coffer",
                                       "basket",  "present", "lamp", "carpet", "crown"};

/// Each bundle is sold by a product of the same id, and named by a term made from it.
ShopResourceBundle Bundle(const std::string& id, int menuIndex, int hudIndex,
                          std::vector<ShopResourceClass> resources) {
    ShopResourceBundle bundle;
    bundle.uid = id;
    bundle.productId = id;
    bundle.menuIndex = menuIndex;
    bundle.hudIndex = hudIndex;
    // Holds a localization term, not the text that the player reads.
    bundle.name = ProductTerm(id);
    bundle.currency = CurrencyEnum::Cash;
    bundle.resources = std::move(resources);
    return bundle;
}

// The picture decides the id, so two gem packs can't share one: `kJar` gives `gems_jar`. The
// backdrop index is simply 0, as the small gem card has no changing background.
ShopResourceBundle GemPack(Goods picture, int gems) {
    return Bundle(std::string("gems_") + kGoodsNames[picture], 0, picture, {{Gem, gems}});
}

// The hours become minutes and apply to both powerups and hearts, whose count stays 0.
// `MixedPack(kPool, kCarpet, 4500, 10, 12)` gives `bundle_carpet` with 4500 gems, 10 of the
// boosters, and 720 minutes of each.
ShopResourceBundle MixedPack(Backdrop backdrop, Goods picture, int gems, int boosters, int unlimitedHours) {
    const int minutes = unlimitedHours * kHour;
    return Bundle(std::string("bundle_") + kGoodsNames[picture], backdrop, picture,
                  {{Gem, gems}, {BoosterAll, boosters}, {PowerUpAll, 0, minutes}, {Heart, 0, minutes}});
}

std::vector<ShopResourceBundle> ShopBundles() {
    // No picture appears twice within a kind of pack, which keeps the ids unique.
    return {
        MixedPack(kGarden, kBasket, 300, 1, 1),
        MixedPack(kSunset, kPresent, 900, 3, 3),
        MixedPack(kNight, kLamp, 2000, 6, 6),
        MixedPack(kPool, kCarpet, 4500, 10, 12),
        MixedPack(kRose, kCrown, 10000, 20, 24),
        GemPack(kHandful, 150),
        GemPack(kPouch, 550),
        GemPack(kBowl, 1200),
        GemPack(kJar, 2600),
        GemPack(kCoffer, 7000),
    };
}

// Stock is priced in coins, while `Bundle` sells for cash. `Stocked(3, 2, 30)` is a level 3 entry
// with two to buy that asks for 30 open cells; leaving out the last argument asks for none.
ShopMergeBundle Stocked(int level, int count, int openCellsNeeded = 0) {
    return {.currencyType = CurrencyEnum::Coin,
            .level = level,
            .openGridCellToUnlock = openCellsNeeded,
            .numberToBuy = count};
}

// --- When the timed offers run ---

ShopBundleAddon& DefineWindow(const char* name, int showLevel, int hours) {
    // The lambda captures the arguments by reference, so it has to run before this call returns.
    // The same holds in `DefineSchedule`.
    return Assets::Define<ShopBundleAddon_AvailabilityWindow>(name, [&](ShopBundleAddon_AvailabilityWindow& window) {
        window.showLevel = showLevel;
        window.durationHour = hours;
        window.isStartFromOpen = true;
    });
}

ShopBundleAddon& DefineSchedule(const char* name, const char* start, int hours, int cycleDays) {
    return Assets::Define<ShopBundleAddon_Schedule>(name, [&](ShopBundleAddon_Schedule& schedule) {
        schedule.start = start;
        schedule.durationHour = hours;
        schedule.repeatCycleDays = cycleDays;
        // Shared by both schedules, whereas a window brings its own `showLevel`.
        schedule.lockLevel = 12;
    });
}

ShopBundleAddon& NewcomerWindow() {
    return DefineWindow("NewcomerWindow", /*showLevel=*/8, /*hours=*/48);
}

ShopBundleAddon& VeteranWindow() {
    return DefineWindow("VeteranWindow", /*showLevel=*/25, /*hours=*/24);
}

/// From Wednesday evening to the end of Friday, in Tehran.
ShopBundleAddon& WeekendSchedule() {
    // The start is in UTC: 14:30 is 18:00 in Tehran, and 1 January 2020 was a Wednesday. 54 hours
    // later is midnight at the end of Friday. The 7-day cycle keeps the weekday.
    return DefineSchedule("WeekendSchedule", "2020-01-01 14:30", /*hours=*/54, /*cycleDays=*/7);
}

/// Beside a window, it gives that window back every other week.
ShopBundleAddon& FortnightSchedule() {
    // One day in each 14, counted from the start date: 5 January, 19 January, 2 February and so
    // on. Moving the date shifts the whole series.
    return DefineSchedule("FortnightSchedule", "2020-01-05 00:00", /*hours=*/24, /*cycleDays=*/14);
}

ShopResourceBundle Offer(const std::string& id, OfferLook look, std::vector<Ref<ShopBundleAddon>> addons,
                         std::vector<ShopResourceClass> resources) {
    // Both indices hold the look, because the offer's HUD button and its menu are listed in the
    // order of `OfferLook`.
    ShopResourceBundle offer = Bundle(id, static_cast<int>(look), static_cast<int>(look), std::move(resources));
    offer.addons = std::move(addons);
    return offer;
}

}  // namespace

std::string ProductTerm(const std::string& productId) {
    return "Product/" + productId;
}

ShopBundleHolderSciptable& ShopCatalogue() {
    return Assets::Define<ShopBundleHolderSciptable>("ShopCatalogue", [](ShopBundleHolderSciptable& shop) {
        shop.BundleResources = ShopBundles();
        shop.remoteShopOfferSo = {RemoteShopBundleOffer()};
        // The position in the list is what a bundle's index refers to, so the names go in unsorted
        // and none may be skipped.
        for (const char* name : kBackdropNames) {
            shop.bundleBackgroundSprites.push_back(Sprite::Named(std::string("shop/bundle-card_") + name));
        }
        for (const char* name : kGoodsNames) {
            shop.bundleIconSprites.push_back(Sprite::Named(std::string("shop/goods/") + name));
        }

        shop.itemHolder = MergeCatalogue();
        // The same saved count that the item cards read, against which `openGridCellToUnlock` is
        // set.
        shop.saveIntAvailableGridCell = UsableCellCount();
        shop.saveTimeEventBundleMerge = SavedWindow("ShopMergeStock", kHoursBetweenStocks, /*isStartFromOpen=*/true);
        // The entries that ask for open cells stand last: of the nine here, the eighth needs 30
        // and the ninth 45. The special list follows the same pattern, up to 70.
        shop.bundleMergeNormalInfos = {Stocked(1, 5), Stocked(1, 5), Stocked(1, 5),     Stocked(2, 3),    Stocked(2, 3),
                                       Stocked(2, 3), Stocked(3, 2), Stocked(3, 2, 30), Stocked(3, 2, 45)};
        shop.bundleMergeSpecialInfos = {Stocked(3, 3),     Stocked(3, 3),     Stocked(4, 1),
                                        Stocked(4, 1, 30), Stocked(5, 1, 45), Stocked(5, 1, 70)};

        // A pack of three is rounded to whole hundreds of gems, so a unit price under 17 would give it away.
        shop.resourcePrices = {{PowerUpRocket, 35}, {PowerUpBomb, 65}, {PowerUpDiscoBall, 100}};
        shop.heartRefillPrice = 90;
    });
}

BalloonScriptable& BalloonOffers() {
    return Assets::Define<BalloonScriptable>("BalloonSo", [](BalloonScriptable& balloons) {
        balloons.shopBalloonProductList = {{"balloon_4", 4}, {"balloon_5", 5}, {"balloon_6", 6}};
    });
}

// Offers built from the same addon refer to one shared asset, so a change to a window or schedule
// reaches each offer that names it. In the rewards a lone number is a count, as in two of
// `PowerUpAll`, while a third value is minutes, as in 2 * 60 = 120 of hearts.
std::vector<ShopResourceBundle> AuthoredOffers() {
    return {
        Offer("offer_welcome", OfferLook::Welcome, {NewcomerWindow()},
              {{Gem, 500}, {Coin, 1000}, {Heart, 0, 2 * kHour}, {PowerUpAll, 2}}),
        Offer("offer_weekend", OfferLook::Weekend, {WeekendSchedule()},
              {{Gem, 1500}, {Coin, 2500}, {Heart, 0, 6 * kHour}, {PowerUpDiscoBall, 3}, {BoosterAll, 2}}),
        Offer("offer_wishes", OfferLook::Wishes, {VeteranWindow(), FortnightSchedule()},
              {{Gem, 3000}, {Coin, 5000}, {Heart, 0, 12 * kHour}}),
    };
}

ShopResourceBundle RescueBundle() {
    // Has no addons, so nothing here limits when it runs; `RescueBrain` holds it and its banner.
    return Bundle("offer_rescue", 0, kPouch, {{Gem, 300}, {Heart, 0, kHour}, {BoosterHammer, 2}});
}

// Passes the functions themselves rather than their results. The names must equal those given to
// `DefineWindow` and `DefineSchedule`, or a record would ask for an asset under a name that isn't
// its own.
void PublishOfferRules() {
    Assets::Publish("NewcomerWindow", NewcomerWindow);
    Assets::Publish("VeteranWindow", VeteranWindow);
    Assets::Publish("WeekendSchedule", WeekendSchedule);
    Assets::Publish("FortnightSchedule", FortnightSchedule);
}
