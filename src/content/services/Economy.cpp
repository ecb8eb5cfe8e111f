/*
 * Defines the shared assets that hold what the player owns and how it is shown. Each function asks
 * Assets::Define for an asset by name and fills it in a set-up function, so callers that use the
 * same name work on the same object. The heart and power-up counters have functions of their own,
 * because the wallet and the heart calculator must reach one and the same heart count. A single
 * table of looks feeds both the icons and the texts, which keeps those two lists in step.
 */
#include "content/services/Economy.hpp"

#include "content/services/BoosterAssets.hpp"
#include "content/services/SavedValueAssets.hpp"
#include "platform/render/Sprite.hpp"

namespace {

// Gems and coins reach the wallet as its start amounts, and their saved integers keep a base value
// of 0. Hearts and power-ups take the other way: their numbers are the base values of the saved
// counters.
constexpr int kStartingGems = 100;
constexpr int kStartingCoins = 300;
constexpr int kStartingHearts = 5;
constexpr int kStartingPowerups = 3;

struct ResourceLook {
    ShopEnum kind;
    const char* name;
    const char* icon;
};

// A kind needs a row here to get an icon and a text, since ResourceIcons and ResourceTexts are
// both filled from this table.
constexpr ResourceLook kResourceLooks[] = {
    {ShopEnum::Gem, "Resource/Gem", "ui/icons/gem"},
    {ShopEnum::Coin, "Resource/Coin", "ui/icons/coin"},
    {ShopEnum::Heart, "Resource/Heart", "ui/icons/heart"},
    {ShopEnum::BoosterHammer, "Resource/Hammer", "ui/icons/hammer"},
    {ShopEnum::BoosterRowB, "Resource/Gun", "ui/icons/gun"},
    {ShopEnum::BoosterColumnB, "Resource/Anvil", "ui/icons/anvil"},
    {ShopEnum::BoosterShuffle, "Resource/Shuffle", "ui/icons/shuffle"},
    {ShopEnum::PowerUpRocket, "Resource/Rocket", "board/powerups/rocket_vertical"},
    {ShopEnum::PowerUpBomb, "Resource/Bomb", "board/powerups/bomb"},
    {ShopEnum::PowerUpDiscoBall, "Resource/DiscoBall", "board/powerups/orb"},
    {ShopEnum::PowerUpAll, "Resource/AllPowerups", "board/powerups/all"},
    {ShopEnum::BoosterAll, "Resource/AllBoosters", "ui/icons/all-boosters"},
    {ShopEnum::PowerUpPropeller, "Resource/Propeller", "board/powerups/pinwheel"},
};

}  // namespace

ResourceHolderScriptable& Wallet() {
    return Assets::Define<ResourceHolderScriptable>("Wallet", [](ResourceHolderScriptable& wallet) {
        wallet.startResourceGem = kStartingGems;
        wallet.startResourceCoin = kStartingCoins;
        wallet.saveIntGem = SavedInt("Gem");
        wallet.saveIntCoin = SavedInt("Coin");
        wallet.saveIntTimer_heart = HeartCounter();
        wallet.saveIntTimer_PowerupRocket = RocketCounter();
        // The field says dynamite, but the count behind it is the one saved under "Bomb".
        wallet.saveIntTimer_PowerupDynamite = BombCounter();
        wallet.saveIntTimer_PowerUpDiscoBall = DiscoBallCounter();
        // This pairing has to agree with kResourceLooks, where the gun goes with the row and the
        // anvil with the column. If only one side changed, the icon would no longer match the
        // booster.
        wallet._boosterDataCellExploder = HammerData();
        wallet._boosterDataRowExploder = GunData();
        wallet._boosterDataColumn = AnvilData();
        wallet._boosterDataShuffle = ShuffleData();
    });
}

// Takes the same counter as the wallet's saveIntTimer_heart, so that both see one heart count.
HeartCalculatorScriptable& Hearts() {
    return Assets::Define<HeartCalculatorScriptable>(
        "Hearts", [](HeartCalculatorScriptable& hearts) { hearts.saveIntTimerHeart = HeartCounter(); });
}

// The kind is part of the asset's name: two calls for Gem share one asset, while Gem and Coin get
// one each.
ScriptableResource& Currency(ShopEnum kind) {
    return Assets::Define<ScriptableResource>("Currency/" + ToString(kind), [kind](ScriptableResource& currency) {
        currency.resourceHolder = Wallet();
        currency.shopEnum = kind;
    });
}

SaveIntTimerScriptable& HeartCounter() {
    return SavedCounter("Heart", kStartingHearts);
}

SaveIntTimerScriptable& RocketCounter() {
    return SavedCounter("Rocket", kStartingPowerups);
}

SaveIntTimerScriptable& BombCounter() {
    return SavedCounter("Bomb", kStartingPowerups);
}

SaveIntTimerScriptable& DiscoBallCounter() {
    return SavedCounter("DiscoBall", kStartingPowerups);
}

SpriteHolderScriptable& ResourceIcons() {
    return Assets::Define<SpriteHolderScriptable>("ResourceIcons", [](SpriteHolderScriptable& icons) {
        icons.nullSprite = Sprite::Named("ui/icons/gift");
        for (const ResourceLook& look : kResourceLooks) {
            icons.spriteResources.push_back({look.kind, Sprite::Named(look.icon)});
        }
    });
}

TextHolderScriptable& ResourceTexts() {
    return Assets::Define<TextHolderScriptable>("ResourceTexts", [](TextHolderScriptable& texts) {
        for (const ResourceLook& look : kResourceLooks) {
            texts.resourceTextList.push_back({look.kind, look.name});
        }
        texts.unknownString = "Resource/Unknown";

        texts.shopAmountReplaceString = "[n]";
        texts.shopAmountNormal = "Amount/Plain";
        texts.shopAmountHour = "Amount/Hours";
        texts.shopAmountMinute = "Amount/Minutes";
        texts.shopAmountSecond = "Amount/Seconds";
        texts.shopAmountMultiplier = "Amount/Times";

        texts.buttonTextStart = "Event/Start";
        texts.buttonTextFinished = "Event/Finished";
        texts.purchaseSucceededToast = "Toast/PurchaseSucceeded";
        texts.purchaseFailedToast = "Toast/PurchaseFailed";
        texts.notEnoughGemToast = "Toast/NotEnoughGems";
        texts.noInternetToast = "Toast/NoInternet";
        texts.unlockAtLevelToast = "Toast/UnlockAtLevel";
    });
}

GlobalValueScriptable& CountingCurves() {
    return Assets::Define<GlobalValueScriptable>("CountingCurves", [](GlobalValueScriptable& curves) {
        // The value runs from 0 to 1. Meanwhile the scale swells to 1.25 by 0.2, holds until 0.8
        // and is back at 1 at the end, so the text is left at its normal size.
        curves.TextValueDisplayer = {.valueChangeCurve = AnimationCurve::EaseOut(0, 0, 1, 1),
                                     .scaleChangeCurve = {{0, 1}, {0.2f, 1.25f}, {0.8f, 1.25f}, {1, 1}}};
    });
}
