/*
 * Routes each kind of resource to the place that saves it: a plain balance, a counter with a
 * timer, or a booster's own data. The lookups at the end answer null for kinds they do not hold,
 * so callers try them in turn. A kind that stands for several has no storage and is handled
 * through its members. AddAmount splits a grant into time and count, and each part raises the
 * change event, so a grant of both raises it twice for the same kind.
 */
#include "services/wallet/ResourceHolderScriptable.hpp"

#include "match3/powerups/boosters/BoosterData.hpp"
#include "platform/core/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "services/analytics/AnalyticsManager.hpp"
#include "services/saved/SaveTimeScriptable.hpp"
#include "services/saved/SavedCount.hpp"
#include "services/saved/SavedValues.hpp"

#include <cmath>

using DrelkAssets::Analytics::AnalyticsManager;

namespace {

using enum ShopEnum;

void LogUnknownKind(std::string_view operation, ShopEnum type) {
    Log::Error("ERROR: {} shop type NOT found :{}", operation, ToString(type));
}

}  // namespace

void ResourceHolderScriptable::AddAmount(ShopEnum type, int count, int minutes) {
    // Zero or negative minutes are ignored, so time can only be added, while a negative count
    // passes on as a spend.
    if (minutes > 0) {
        AddTimer(type, minutes);
    }
    if (count != 0) {
        AddCount(type, count);
    }
}

int ResourceHolderScriptable::GetAmount(ShopEnum type) const {
    if (const SaveIntScriptable* balance = BalanceOf(type)) {
        return balance->intValue();
    }
    if (const SaveIntTimerScriptable* counter = CounterOf(type)) {
        return counter->intValue();
    }
    if (const BoosterData* booster = BoosterOf(type)) {
        return booster->GetAmount();
    }
    // A kind that stands for several has no single amount, as its members are counted separately.
    // Both cases log and answer 0, which a caller cannot tell from an empty balance.
    if (MembersOf(type).empty()) {
        LogUnknownKind("GetAmount", type);
    } else {
        Log::Error("ERROR: GetAmount DON'T call it for this type :{}", ToString(type));
    }
    return 0;
}

void ResourceHolderScriptable::AddCount(ShopEnum type, int count) {
    if (SaveIntScriptable* balance = BalanceOf(type)) {
        balance->SetIntValue(AddToSavedCount(balance->intValue(), count));
    } else if (SaveIntTimerScriptable* counter = CounterOf(type)) {
        counter->SetIntValue(AddToSavedCount(counter->intValue(), count));
    } else if (BoosterData* booster = BoosterOf(type)) {
        // A kind with members matches none of these branches and is not an error; only one without
        // storage or members, such as PowerUpPropeller, is logged.
        booster->Add(count);
    } else if (MembersOf(type).empty()) {
        LogUnknownKind("AddAmount", type);
    }
    // Adding 2 to BoosterAll adds 2 to each of the four boosters, and each call reports and raises
    // its own change before the group does. Members have no members themselves, so this goes one
    // level deep.
    for (const ShopEnum member : MembersOf(type)) {
        AddCount(member, count);
    }
    SaveStore().FlushAtFrameEnd();

    using Flow = AnalyticsManager::ResourceFlowType;
    // The sign becomes the direction and the amount is sent as positive: -5 is reported as a sink
    // of 5.
    AnalyticsManager::TrackResourceEvent(count > 0 ? Flow::Source : Flow::Sink, ToString(type),
                                         std::abs(static_cast<float>(count)), "none", "none");
    OnResourceChangeEvent.Raise(type);
}

void ResourceHolderScriptable::AddTimer(ShopEnum type, int minutes) {
    if (SaveIntTimerScriptable* counter = CounterOf(type)) {
        counter->saveTime_FinishAt->AddMinutes(minutes);
    } else if (type == PowerUpAll) {
        for (const ShopEnum member : MembersOf(type)) {
            AddTimer(member, minutes);
        }
    } else {
        // BoosterAll ends here too, since boosters have no timer. The event below is raised even
        // so.
        LogUnknownKind("AddTimer", type);
    }
    OnResourceChangeEvent.Raise(type);
}

// The lookups lend a plain pointer to an asset that the wallet's own reference holds.
SaveIntScriptable* ResourceHolderScriptable::BalanceOf(ShopEnum type) const {
    switch (type) {
        case Gem:
            return &*saveIntGem;
        case Coin:
            return &*saveIntCoin;
        default:
            return nullptr;
    }
}

SaveIntTimerScriptable* ResourceHolderScriptable::CounterOf(ShopEnum type) const {
    switch (type) {
        case Heart:
            return &*saveIntTimer_heart;
        case PowerUpRocket:
            return &*saveIntTimer_PowerupRocket;
        case PowerUpBomb:
            return &*saveIntTimer_PowerupDynamite;
        case PowerUpDiscoBall:
            return &*saveIntTimer_PowerUpDiscoBall;
        default:
            return nullptr;
    }
}

BoosterData* ResourceHolderScriptable::BoosterOf(ShopEnum type) const {
    switch (type) {
        case BoosterHammer:
            // The concrete booster is returned as its base, so callers treat all four alike.
            return &*_boosterDataCellExploder;
        case BoosterRowB:
            return &*_boosterDataRowExploder;
        case BoosterColumnB:
            return &*_boosterDataColumn;
        case BoosterShuffle:
            return &*_boosterDataShuffle;
        default:
            return nullptr;
    }
}
