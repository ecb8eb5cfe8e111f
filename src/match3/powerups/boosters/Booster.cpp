/*
 * Takes a booster from the tap to the paid use. A tap is checked for lock, board and funds, then a
 * routine runs the effect with the in-use flag up. The effect reports whether it was really used,
 * and only then is the count lowered and the use announced.
 */
#include "match3/powerups/boosters/Booster.hpp"

#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/boosters/BoosterExploders.hpp"
#include "match3/powerups/boosters/BoosterManager.hpp"
#include "match3/powerups/boosters/BoosterPurchaseScreen.hpp"
#include "match3/powerups/boosters/BoosterShuffle.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/scene/Scenes.hpp"
#include "services/analytics/AnalyticsManager.hpp"

void BoosterBase::HandleCreated() {
    runner = Scenes::Find<Match3Runner>();
    boosterPurchaseScreen = Scenes::Find<BoosterPurchaseScreen>();
    SetIsUsing_Generic(false);
}

int BoosterBase::GetTotalCount() {
    return BoosterCellExploder::Count_Static().Value() + BoosterRowExploder::Count_Static().Value() +
           BoosterColumnExploder::Count_Static().Value() + BoosterShuffle::Count_Static().Value();
}

void BoosterBase::Add(int count) {
    SavedCount().Add(count);
    Added.Raise();
}

void BoosterBase::SetForceFree(bool forceFree) {
    _forceFree = forceFree;
    ForceFreeChanged.Raise();
}

bool BoosterBase::TryPay() {
    const bool canPay = CanPay();
    // With force free set, the answer is true and the count stays. Otherwise 3 becomes 2, and 0 is
    // refused unchanged.
    if (canPay && !_forceFree) {
        SetCount(Count() - 1);
    }
    return canPay;
}

bool BoosterBase::CanBeUsed() const {
    return !runner->IsBusy() && !BoosterManager::IsBoosterRunning();
}

void BoosterBase::TryUse() {
    if (!IsUnlocked() || !CanBeUsed()) {
        return;
    }
    // Tracked before the check for funds, so taps that lead to the purchase screen count as well.
    Track("Clicked");
    if (CanPay()) {
        Use();
    } else {
        boosterPurchaseScreen->Show(*this);
    }
}

void BoosterBase::TryForceUse() {
    if (CanBeUsed()) {
        Use();
    }
}

Routine BoosterBase::RunUse() {
    SetIsUsing_Generic(true);
    // Also when the level is left in mid-use: the next board may have no boosters of its own to clear the flag.
    const ScopeExit done([this] { SetIsUsing_Generic(false); });
    co_await Use_Internal([this](bool used) { OnFinished(used); });
}

void BoosterBase::OnFinished(bool used) {
    if (used) {
        // Paid before the events go out, so that listeners such as the button read the new count.
        // The result is ignored, since a forced use may have nothing to pay with.
        TryPay();
        Track("Used");
        Used.Raise();
        Used_Static.Raise();
    }
}

void BoosterBase::Track(std::string_view action) const {
    DrelkAssets::Analytics::AnalyticsManager::TrackDesignEvent(
        fmt::format("Booster:{}:{}", action, BoosterName().Translate()));
}
