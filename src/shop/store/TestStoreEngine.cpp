/*
 * Plays a store with a fixed list of goods. A purchase opens a dialog, whose answer goes through
 * Finish to the journal and then to the engine's events. Answers are given later rather than
 * within the call, so callers must wait for the events.
 */
#include "shop/store/TestStoreEngine.hpp"

#include "platform/core/Lists.hpp"
#include "platform/device/Journal.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/vendors/StandIn.hpp"

namespace Monetization::Shopping {

using Outcome = TestPurchaseDialog::Outcome;

namespace {

// Works from the right, so an insertion never shifts the places still to come: 1234567 becomes
// "1234,567" at position 4, then "1,234,567" at 1. For 999 the first position is 0 and nothing is
// inserted.
std::string GroupThousands(int amount, const std::string& separator) {
    std::string digits = std::to_string(amount);
    for (int position = Lists::Count(digits) - 3; position > 0; position -= 3) {
        digits.insert(position, separator);
    }
    return digits;
}

}  // namespace

void TestPurchaseDialog::Close(Outcome outcome) {
    Object().Destroy();
    // The listeners are moved out before they are told, so a second Close finds none.
    std::exchange(Answered, {}).Raise(outcome);
}

void TestStoreEngine::Initialize() {
    StandIn::AnswerLater([this] {
        // Set before the event, as listeners may ask for prices at once and Find depends on it.
        isInitialized_ = true;
        Initialized.Raise();
    });
}

void TestStoreEngine::Purchase(const std::string& storeId) {
    Journal::Current().Record(kStoreName, "purchase", {{"product", storeId}});
    const Listing* listing = Find(storeId);
    // Also the case for every id before the store has answered; the purchase still gets its
    // outcome.
    if (!listing) {
        Finish(storeId, Outcome::Failed);
        return;
    }
    TestPurchaseDialog& dialog = Instantiate(*dialogTemplate);
    dialog.titleText->SetTerm(listing->title);
    dialog.priceText->text = GetProductPriceString(storeId);
    dialog.Answered.Add(*this, [this, storeId](Outcome outcome) { Finish(storeId, outcome); });
}

void TestStoreEngine::Finish(const std::string& storeId, Outcome outcome) {
    // Indexed by the Outcome's value, so the names must keep the enum's order.
    static constexpr std::array kOutcomeNames = {"confirmed", "cancelled", "failed"};
    Journal::Current().Record(kStoreName, kOutcomeNames[static_cast<std::size_t>(outcome)], {{"product", storeId}});
    // Cancelled is raised as a failure too; only the journal tells them apart.
    StandIn::AnswerLater([this, storeId, outcome] {
        (outcome == Outcome::Confirmed ? PurchaseSucceeded : PurchaseFailed).Raise(storeId);
    });
}

const TestStoreEngine::Listing* TestStoreEngine::Find(const std::string& storeId) const {
    const auto listing = listings.find(storeId);
    return isInitialized_ && listing != listings.end() ? &listing->second : nullptr;
}

double TestStoreEngine::GetProductPrice(const std::string& storeId) const {
    const Listing* listing = Find(storeId);
    return listing ? listing->price : 0;
}

std::string TestStoreEngine::GetProductPriceString(const std::string& storeId) const {
    const Listing* listing = Find(storeId);
    return listing ? priceFormat.Translate({{"AMOUNT", GroupThousands(listing->price, thousandsSeparator.Translate())}})
                   : "";
}

std::string TestStoreEngine::GetProductCurrencyCode(const std::string& storeId) const {
    return Find(storeId) ? currencyCode : "";
}

}  // namespace Monetization::Shopping
