/*
 * Sells a fixed number of one booster for its price. Show remembers the booster and Purchase
 * forgets it once it is paid for, so one showing allows one sale at most.
 */
#include "match3/powerups/boosters/BoosterPurchaseScreen.hpp"

#include "match3/powerups/boosters/Booster.hpp"
#include "platform/core/Strings.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "services/wallet/ResourcePriceDisplayer_IconAndText.hpp"
#include "services/wallet/ScriptableResource.hpp"

void BoosterPurchaseScreen::HandleCreated() {
    UiScreenImpl::HandleCreated();
    // With the default format, a count of 3 reads "x3".
    countText->text = Strings::Replace(countString, "{0}", std::to_string(count));
    purchaseButton->onClick.Add(*this, &BoosterPurchaseScreen::Purchase);
}

void BoosterPurchaseScreen::HandleStarted() {
    serializablePriceDisplayer->SetResource(serializableResource);
}

void BoosterPurchaseScreen::Show(BoosterBase& booster) {
    _booster = booster;
    boosterIcon->sprite = booster.Icon();
    boosterName->SetTerm(booster.BoosterName());
    boosterDescription->SetTerm(booster.Description());
    serializablePriceDisplayer->SetPrice(booster.Price());
    UiScreen().Show();
}

void BoosterPurchaseScreen::Purchase() {
    // A second tap, while the screen is on its way out, must not charge again.
    if (!_booster) {
        return;
    }
    // Paying comes first. If it fails, the booster is kept and the screen stays open, so the
    // player can try again.
    if (!serializableResource->TrySpend(_booster->Price())) {
        onNotEnoughResource.Raise();
        return;
    }
    // The price buys the whole pack: with a count of 3 and a price of 100, three boosters cost
    // 100.
    std::exchange(_booster, nullptr)->Add(count);
    UiScreen().Hide();
}
