/*
 * Sets up buying through a test store whose products and prices come from one table. InstallStore
 * publishes the product data and hooks the shopping code to the application's start. Products
 * builds that data and hands it the test engine, whose dialog lets one choose how a purchase ends.
 */
#include "content/shop/Store.hpp"

#include "content/framework/Sounds.hpp"
#include "content/shop/Catalogue.hpp"
#include "content/theme/Widgets.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Templates.hpp"
#include "shop/offers/ShopBundleSessionOpened.hpp"
#include "shop/store/ShoppingManager.hpp"
#include "shop/store/TestStoreEngine.hpp"

using namespace Monetization::Shopping;
using namespace Widgets;

namespace {

// A row makes both the engine's listing and the product, so the two lists cannot drift apart.
// ProductTerm turns the id into the term for the listing.
struct Price {
    const char* productId;
    int tomans;
};

// clang-format off
constexpr Price kPrices[] = {
    {"gems_handful",   29'000},
    {"gems_pouch",     99'000},
    {"gems_bowl",      199'000},
    {"gems_jar",       399'000},
    {"gems_coffer",    990'000},
    {"bundle_basket",  79'000},
    {"bundle_present", 199'000},
    {"bundle_lamp",    399'000},
    {"bundle_carpet",  790'000},
    {"bundle_crown",   1'490'000},
    {"offer_welcome",  49'000},
    {"offer_weekend",  179'000},
    {"offer_wishes",   299'000},
    {"offer_rescue",   59'000},
    {"balloon_4",      9'000},
    {"balloon_5",      19'000},
    {"balloon_6",      39'000},
};
// clang-format on

void BuildPurchaseDialog(SceneObject& root) {
    using enum TestPurchaseDialog::Outcome;
    AttachScreenCanvas(root, CanvasOrder::kSystem, CanvasMode::Overlay);
    auto& purchase = root.Add<TestPurchaseDialog>();
    // There is no close button, so the dialog's own buttons each end the purchase with a definite
    // outcome.
    const Dialog dialog =
        AddDialog(root, "TestStore/Title", {880, 900}, {.ribbon = Hue::Blue, .hasClose = false, .hasArch = false});

    SceneObject& receipt = AddInset(dialog.panel, "Receipt", Top(0, -255, 730, 230));
    AddImage(receipt, "ui/icons/shop", Left(120, 0, 170).Mirrored());
    // The title is kept as a term, empty for now, while the price beneath it is plain text.
    purchase.titleText =
        TermOf(AddLabel(receipt, "", Right(-265, 45, 470, 80).Mirrored(), TextStyles::kHeading.Sized(50)));
    purchase.priceText = AddText(receipt, "Price", "", Right(-265, -45, 470, 80).Mirrored());
    AddLabel(dialog.panel, "TestStore/Explanation", Top(0, -445, 720, 110), TextStyles::kNote.Sized(36));

    AddButton(dialog.panel, "ConfirmPurchase", "TestStore/Confirm", Bottom(0, 300, 700, 150))
        .onClick.Add(purchase, &TestPurchaseDialog::Close, Confirmed);
    // Two buttons of 340 centred at -180 and 180 leave a gap of 20 and together span the 700 of
    // the button above. Mirroring makes them trade places.
    AddButton(dialog.panel, "CancelPurchase", "TestStore/Cancel", Bottom(-180, 150, 340, 120).Mirrored(), Hue::Orange)
        .onClick.Add(purchase, &TestPurchaseDialog::Close, Cancelled);
    AddButton(dialog.panel, "FailPurchase", "TestStore/Fail", Bottom(180, 150, 340, 120).Mirrored(), Hue::Red)
        .onClick.Add(purchase, &TestPurchaseDialog::Close, Failed);
}

TestStoreEngine& TestStore() {
    return Assets::Define<TestStoreEngine>("TestStore", [](TestStoreEngine& store) {
        for (const auto& [productId, tomans] : kPrices) {
            store.listings[productId] = {ProductTerm(productId), tomans};
        }
        // Amounts are in tomans. One toman is ten rials, so a price known in rials must be divided
        // by ten for the table.
        store.currencyCode = "IRT";
        store.priceFormat = "TestStore/Price";
        store.thousandsSeparator = "TestStore/ThousandsSeparator";
        store.dialogTemplate = DefineTemplate<TestPurchaseDialog>("TestPurchase", BuildPurchaseDialog);
    });
}

ShoppingData& Products() {
    return Assets::Define<ShoppingData>(ShoppingData::kAssetName, [](ShoppingData& data) {
        data.localEngine = TestStore();
        data.nativeCurrencyKey = "TestStore/Currency";
        for (const Price& price : kPrices) {
            // Consumable is the kind of product that can be bought more than once.
            data.products.push_back({.productId = price.productId, .productType = ProductType::Consumable});
        }
    });
}

}  // namespace

// Call this before the first scene loads, or the hooks for that moment come too late. ResetOnPlay
// runs ahead of the scene and Initialize after it, when the product data and offer rules are
// already published. Products is passed as a function and not called here.
void InstallStore() {
    Assets::Publish(ShoppingData::kAssetName, Products);
    PublishOfferRules();
    ShoppingManager::PurchaseSucceeded.AddStatic([] { Sound("reward/purchase").Play(); });
    Application::BeforeFirstScene.AddStatic(ShopBundleSessionOpened::ResetOnPlay);
    Application::AfterFirstScene.AddStatic(ShoppingManager::Initialize);
}
