/*
 * Runs the offer of extra moves from its showing to its answer. OnShow picks the offer and
 * restarts the warnings; the price and the ad both lead to AddMovesAndPowerups, while closing
 * walks through the warnings to the final loss. The flag isAnswered_ ties these paths together, so
 * that one showing ends in one outcome.
 */
#include "match3/level/loss/AddMovesScreen.hpp"

#include "framework/flying/FlyingCanvasObject.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/hud/LevelLimitDisplayer.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Strings.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "services/wallet/ResourcePriceDisplayer_IconAndText.hpp"
#include "services/wallet/ScriptableResource.hpp"
#include "shop/ads/MergeAdScriptable.hpp"

using DrelkAssets::FlyingCanvasObject::FlyingCanvasObject;

void AddMovesScreen::HandleCreated() {
    UiScreenImpl::HandleCreated();
    UiScreen().onShow.Add(*this, &AddMovesScreen::OnShow);
    runner = Scenes::Find<Match3Runner>();
    closeButton->onClick.Add(*this, &AddMovesScreen::CloseButtonClickedEventHandler);
    continueButton->onClick.Add(*this, &AddMovesScreen::ContinueButtonClickedEventHandler);
    adButton->onClick.Add(*this, &AddMovesScreen::OnAdClicked);
}

void AddMovesScreen::HandleStarted() {
    header->Set("LEVEL", PlayMatch3HolderScriptable::Instance().GetLevelNum());
    PriceDisplayer().SetResource(Resource());
}

void AddMovesScreen::OnShow() {
    isAnswered_ = false;
    // A warning may have hidden the offer at the last showing, so it is brought back.
    addMovesAndPowerupGroup->SetActive(true);
    // With three offers, a usedCount of 0, 1 and 2 picks each in turn, and 5 still picks the last.
    SetCurrentData(datas.at(std::min(usedCount, Lists::Count(datas) - 1)));
    prompts_.Restart(*promptDataProvider);
}

void AddMovesScreen::SetCurrentData(const Data& data) {
    _currentData = data;
    countText->text = Strings::Replace(countString, "{0}", std::to_string(data.moveCountToAdd));
    prompt->Set("MOVECOUNT", data.moveCountToAdd);
    PriceDisplayer().SetPrice(data.price);
    lineClearerGroup->SetActive(data.addLineClearer);
    areaClearerGroup->SetActive(data.addAreaClearer);
    colorClearerGroup->SetActive(data.addColorClearer);
    // The plus sign joins the moves to the powerups, so it goes when the offer has none.
    plus->SetActive(data.addLineClearer || data.addAreaClearer || data.addColorClearer);
}

void AddMovesScreen::CloseButtonClickedEventHandler() {
    if (isAnswered_) {
        return;
    }
    // While a warning is left, the press only shows it, and the player can still accept the offer.
    if (prompts_.TryShowNext(*promptParent)) {
        addMovesAndPowerupGroup->SetActive(false);
    } else {
        isAnswered_ = true;
        UiScreen().Hide();
        runner->FinalizeLoss();
    }
}

void AddMovesScreen::ContinueButtonClickedEventHandler() {
    if (isAnswered_) {
        return;
    }
    if (Resource().TrySpend(CurrentData().price)) {
        StartRoutine(AddMovesAndPowerups());
    } else {
        // The flag stays down, so the player can get more of the resource and press again.
        onNotEnoughResource.Raise();
    }
}

void AddMovesScreen::OnAdClicked() {
    if (isAnswered_) {
        return;
    }
    _adServiceRewarded.TryShowRewardedAd([screen = Ref<AddMovesScreen>(this)] {
        // The ad can end after the screen is gone or has been answered in another way; the reward
        // is then not applied.
        if (screen && !screen->isAnswered_) {
            screen->OnAdRewardedEarned();
        }
    });
}

void AddMovesScreen::OnAdRewardedEarned() {
    mergeAdSo->SendRewardReceivedToast();
    mergeAdSo->OnRewardedWatched(AdEnum::RewardedExtraMoves);
    StartRoutine(AddMovesAndPowerups());
}

Routine AddMovesScreen::AddMovesAndPowerups() {
    // Raised before the first wait, so a second press during the flight neither pays again nor
    // ends the level.
    isAnswered_ = true;
    const Ref<LevelLimitDisplayer> counter = levelLimitDisplayer.Object();
    // Shared with the landing callback, which therefore keeps a valid flag even if this routine
    // ends first.
    const auto hasLanded = std::make_shared<bool>(false);
    auto& carrier = flyingAddMovesTemplate->CreateWorldToWorld<FlyingCanvasObject>(
        addMovesGroup->Position(), counter->LevelLimitPosition(), [hasLanded] { *hasLanded = true; });
    const Ref<SceneObject> badge = CopyBadge(carrier.Object());
    if (animator && !addMovesTriggerParameter.empty()) {
        animator->SetTrigger(addMovesTriggerParameter);
    } else {
        // With no clip to play, the screen hides now and the badge flies on without it.
        UiScreen().Hide();
    }
    co_await Until([&] { return *hasLanded; });

    // Counted before the screen can show again, so the next showing picks the next offer.
    ++usedCount;
    if (UiScreen().IsShown()) {
        UiScreen().Hide();
    }
    // A reference to the current data, which the next OnShow overwrites; it is used up here,
    // before the runner plays on.
    const Data& offer = CurrentData();
    runner->AddLimit(offer.moveCountToAdd, offer.addLineClearer, offer.addAreaClearer, offer.addColorClearer);
    // The copy was added to the carrier for this one flight, so it is removed apart from it.
    badge->Destroy();
    if (flyingAddMovesFinishedParticleTemplate) {
        flyingAddMovesFinishedParticleTemplate->Create(counter->LevelLimitPosition());
    }
}

SceneObject& AddMovesScreen::CopyBadge(SceneObject& parent) const {
    SceneObject& badge = Instantiate(*addMovesGroup, &parent);
    // The text is written again so that the copy shows the current offer, whatever its template
    // says.
    Ref<Text>(badge.FindInChildren<Text>())->text = countText->text;
    return badge;
}
