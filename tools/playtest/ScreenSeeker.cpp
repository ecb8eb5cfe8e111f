#include "playtest/ScreenSeeker.hpp"

#include "content/home/DailyReward.hpp"
#include "content/match3/help/HelpLevelAssets.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "home/daily/DailyRewardHolderScriptable.hpp"
#include "home/play/PlayButtonPowerup.hpp"
#include "home/queue/MergeMenuManager.hpp"
#include "home/queue/MergeMenu_Base.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/level/help/HelpLevelsData.hpp"
#include "match3/powerups/boosters/Booster.hpp"
#include "match3/powerups/boosters/BoosterButton.hpp"
#include "match3/powerups/boosters/BoosterShuffle.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/bubbles/MergeBubblePref_Balloon.hpp"
#include "merge/tutorial/MergeTutorialMaster.hpp"
#include "platform/core/Clock.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Control.hpp"
#include "playtest/BoardPlayer.hpp"
#include "playtest/Gardener.hpp"
#include "playtest/Session.hpp"
#include "playtest/Target.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"

#include <algorithm>

namespace {

/// The garden is open, with nothing over it.
bool IsInGarden() {
    return MergeGridMaster::instance && OpenScreens().size() == 1;
}

/// A control named after a screen is likely to open it, as the cup's and the offers' buttons and the tester's toggle
/// do.
std::string_view StemOf(std::string_view screen) {
    for (const std::string_view kind : {"Menu", "Panel"}) {
        if (screen.size() > kind.size() && screen.ends_with(kind)) {
            screen.remove_suffix(kind.size());
        }
    }
    return screen;
}

/// Whether a tap would reach it now.
bool IsReachable(const SceneObject* object) {
    const auto* control = object ? object->Find<Control>() : nullptr;
    return control && control->IsUsable() && IsOnScreen(ScreenPointOf(*object)) && IsUncovered(*object);
}

}  // namespace

void ScreenSeeker::BeginRound(bool wandersInTime) {
    wandersInTime_ = wandersInTime;
    tries_.clear();
}

void ScreenSeeker::Notice() {
    seen_.merge(OpenScreens());
    const std::size_t templates = DefinedTemplates().size();
    if (Scenes::ActiveName() != sceneKnown_ || templates != templatesKnown_) {
        sceneKnown_ = Scenes::ActiveName();
        templatesKnown_ = templates;
        known_.merge(KnownScreens());
    }
}

std::set<std::string> ScreenSeeker::Missed() const {
    std::set<std::string> missed;
    std::ranges::set_difference(known_, seen_, std::inserter(missed, missed.end()));
    return missed;
}

bool ScreenSeeker::MayMakeRoom() const {
    return HasSeen("SellingPanel") || !IsWorthTrying("SellingPanel") || !MergeGridMaster::instance ||
           MergeGridMaster::instance->HasEmptyCell();
}

bool ScreenSeeker::IsUnseenMenuWaiting() const {
    // A lesson may lead straight into a level, past what waits.
    if (!MergeMenuManager::instance ||
        (MergeTutorialMaster::instance && MergeTutorialMaster::instance->HasCurrentTutorial())) {
        return false;
    }
    return std::ranges::any_of(MergeMenuManager::instance->QueuedMenus(), [this](const Ref<MergeMenu_Base>& menu) {
        return menu && !menu->IsOpen() && !HasSeen(menu->Object().Name());
    });
}

bool ScreenSeeker::Seek() {
    const std::set<std::string> unseen = Missed();
    return !unseen.empty() &&
           (StopToThink(unseen) || HoldToSell(unseen) || FetchBalloon(unseen) || ComeBackTomorrow(unseen) ||
            FollowLure(unseen) || UseUpBooster(unseen) || UseUpPowerup(unseen));
}

bool ScreenSeeker::ReachForWhatHasRunOut() {
    const std::vector<Lure> lures = WhatHasRunOut();
    if (lures.empty()) {
        return false;
    }
    Tap(*AnyOf(lures).object);
    return true;
}

// It is offered once each time the garden opens, once a level has been played in this run of the game, to one who
// has kept still there for a few seconds while it is full, with no lesson going on.
bool ScreenSeeker::StopToThink(const std::set<std::string>& unseen) {
    constexpr float kThinkingSeconds = 6;
    constexpr float kSecondsBetweenThoughts = 15;
    const std::string screen = "SellingPanel";
    const double now = session_.SecondsPlayed();
    if (!unseen.contains(screen) || !IsInGarden() || MergeGridMaster::instance->HasEmptyCell() ||
        PlayerRecord().SessionLevelPlayedCount < 1 || MergeTutorialMaster::instance->HasCurrentTutorial() ||
        (MergeMenuManager::instance && MergeMenuManager::instance->HasMenuInQueue()) ||
        now < thoughtAt_ + kSecondsBetweenThoughts || !IsWorthTrying(screen)) {
        return false;
    }
    ++tries_[screen];
    rest_(kThinkingSeconds);
    // A menu that the game opened meanwhile, as it does when the garden opens, cut the thought short: the next may
    // come as soon as the garden is bare again, though this try counts.
    if (IsInGarden()) {
        thoughtAt_ = now;
    }
    return true;
}

bool ScreenSeeker::HoldToSell(const std::set<std::string>& unseen) {
    constexpr int kChancesPerHold = 4;
    const std::string screen = "SellMenu";
    if (!unseen.contains(screen) || !IsInGarden() || !MayMakeRoom() || !IsWorthTrying(screen) ||
        chance_.Range(0, kChancesPerHold) != 0) {
        return false;
    }
    const MergeCellList cells = Gardener::ItemsInReach();
    if (cells.empty()) {
        return false;
    }
    ++tries_[screen];
    Gardener(session_).HoldItem(*AnyOf(cells), chance_.Range(0.5f, 1.5f));
    return true;
}

// Each try may pan the garden a long way, and is not made often.
bool ScreenSeeker::FetchBalloon(const std::set<std::string>& unseen) {
    constexpr int kTriesPerRound = 5;
    const std::string screen = "BalloonMenu";
    const auto* balloon = Scenes::Find<MergeBubblePref_Balloon>();
    if (!unseen.contains(screen) || !IsInGarden() || !balloon || tries_[screen] >= kTriesPerRound) {
        return false;
    }
    ++tries_[screen];
    return Gardener(session_).Tap(balloon->Object());
}

// Of the boosters that are left, the one with fewest, so that a kind runs out soon.
bool ScreenSeeker::UseUpBooster(const std::set<std::string>& unseen) {
    const std::string screen = "BoosterPurchase";
    Match3Runner* board = PlayableBoard();
    if (!unseen.contains(screen) || !board || !IsWorthTrying(screen)) {
        return false;
    }
    const std::set<std::string> open = OpenScreens();
    if (open.contains("BoosterPicking")) {
        // While the board slides in, the cell may still lie beyond the screen.
        const Vector2 cell = PointOnBoard(*board, MoveJudge(*board).BestCellToHit());
        if (!IsOnScreen(cell)) {
            return false;
        }
        ++tries_[screen];
        session_.Tap(cell);
        return true;
    }
    if (open.contains("BoosterConfirmation")) {
        const Target confirm("BoosterConfirmation/Confirm");
        if (!confirm.IsReachable()) {
            return false;
        }
        ++tries_[screen];
        session_.Tap(*confirm.Point());
        return true;
    }
    const BoosterButton* fewest = nullptr;
    for (const BoosterButton* button : Scenes::FindAll<BoosterButton>()) {
        const auto* booster = button->booster.Get();
        if (booster && booster->IsUnlocked() && booster->CanBeUsed() && booster->CanPay() &&
            IsReachable(&button->unlockedButton->Object()) &&
            (!fewest || booster->Count() < fewest->booster->Count())) {
            fewest = button;
        }
    }
    if (!fewest) {
        return false;
    }
    ++tries_[screen];
    Tap(fewest->unlockedButton->Object());
    return true;
}

// Of those that are left, the one with fewest, unless one is chosen already; the level that is started next takes it.
bool ScreenSeeker::UseUpPowerup(const std::set<std::string>& unseen) {
    const std::string screen = "PowerupBuyMenu";
    if (!unseen.contains(screen) || !IsWorthTrying(screen)) {
        return false;
    }
    const std::vector<PlayButtonPowerup*> powerups = Scenes::FindAll<PlayButtonPowerup>();
    if (std::ranges::any_of(powerups, [](const PlayButtonPowerup* powerup) {
            return powerup->_playMatch3Holder->IsPowerupActive(powerup->powerupEnum);
        })) {
        return false;
    }
    const PlayButtonPowerup* fewest = nullptr;
    for (const PlayButtonPowerup* powerup : powerups) {
        const ShopEnum kind = powerup->powerupEnum;
        const PlayMatch3HolderScriptable& level = *powerup->_playMatch3Holder;
        if (level.IsPowerupUnlock(kind) && level.GetPowerupCount(kind) > 0 && !level.IsPowerupHasTime(kind) &&
            IsReachable(&powerup->_button->Object()) &&
            (!fewest || level.GetPowerupCount(kind) < level.GetPowerupCount(fewest->powerupEnum))) {
            fewest = powerup;
        }
    }
    if (!fewest) {
        return false;
    }
    ++tries_[screen];
    Tap(fewest->_button->Object());
    return true;
}

// The clock is paused meanwhile, as the game would be in the background; the reward is offered as the garden next
// opens.
bool ScreenSeeker::ComeBackTomorrow(const std::set<std::string>& unseen) {
    const std::string screen = "DailyRewardMenu";
    const DateTime claimed = DailyRewards().LastClaimDateTime().Date();
    if (!wandersInTime_ || !unseen.contains(screen) || !IsInGarden() || DateTime::UtcNow().Date() > claimed ||
        !IsWorthTrying(screen)) {
        return false;
    }
    ++tries_[screen];
    session_.SetPaused(true);
    ManualClock::Current().SetUtcNow(claimed.AddDays(1).AddHours(chance_.Range(1.0f, 23.0f)));
    session_.SetPaused(false);
    return true;
}

// Those that lead somewhere only for a while are followed first.
bool ScreenSeeker::FollowLure(const std::set<std::string>& unseen) {
    std::vector<Lure> lures = LuresTowards(unseen);
    std::erase_if(lures, [&](const Lure& lure) { return !IsWorthTrying(lure.screen); });
    std::vector<Lure> passing;
    std::ranges::copy_if(lures, std::back_inserter(passing), &Lure::passes);
    const std::vector<Lure>& choice = passing.empty() ? lures : passing;
    if (choice.empty()) {
        return false;
    }
    const Lure& lure = AnyOf(choice);
    ++tries_[lure.screen];
    Tap(*lure.object);
    return true;
}

// A way that has not led where it seemed to is given up, or it would keep the monkey from all else.
bool ScreenSeeker::IsWorthTrying(const std::string& screen) const {
    constexpr int kTriesPerScreen = 25;
    const auto tried = tries_.find(screen);
    return tried == tries_.end() || tried->second < kTriesPerScreen;
}

void ScreenSeeker::Tap(const SceneObject& object) {
    ++taps_[object.Path()];
    session_.Tap(ScreenPointOf(object));
}

std::vector<ScreenSeeker::Lure> ScreenSeeker::WhatHasRunOut() const {
    std::vector<Lure> lures;
    const auto lure = [&](const SceneObject* object, std::string screen) {
        if (IsReachable(object)) {
            lures.push_back({object, std::move(screen), /*passes=*/true});
        }
    };
    if (IsInGarden()) {
        if (Hearts().IsReloadingHeart()) {
            lure(Target("Hearts/Tap").Find(), "HeartRefillMenu");
        }
        if (ChestsWaiting().intValue() == 0) {
            lure(Target("ChestButton").Find(), "ChestMenu");
        }
    }
    for (const PlayButtonPowerup* powerup : Scenes::FindAll<PlayButtonPowerup>()) {
        const ShopEnum kind = powerup->powerupEnum;
        const PlayMatch3HolderScriptable& level = *powerup->_playMatch3Holder;
        if (level.IsPowerupUnlock(kind) && level.GetPowerupCount(kind) == 0 && !level.IsPowerupHasTime(kind)) {
            lure(&powerup->_button->Object(), "PowerupBuyMenu");
        }
    }
    for (const BoosterButton* button : Scenes::FindAll<BoosterButton>()) {
        const auto* booster = button->booster.Get();
        if (booster && booster->IsUnlocked() && booster->CanBeUsed() && !booster->CanPay()) {
            lure(&button->unlockedButton->Object(), "BoosterPurchase");
        }
    }
    return lures;
}

// Some controls lead to a screen otherwise than by name: the play button and the help level's call, where a help level
// waits, to its boards, which can be won or lost; and for a listed player the profile, which shows the tester's toggle
// once it has been opened and closed.
std::vector<ScreenSeeker::Lure> ScreenSeeker::LuresTowards(const std::set<std::string>& unseen) const {
    std::vector<Lure> lures = WhatHasRunOut();
    // A booster that is not used up is picked, or with the shuffle, confirmed.
    for (const BoosterButton* button : Scenes::FindAll<BoosterButton>()) {
        const auto* booster = button->booster.Get();
        if (booster && booster->IsUnlocked() && booster->CanBeUsed() && booster->CanPay() &&
            IsReachable(&button->unlockedButton->Object())) {
            const bool asks = dynamic_cast<const BoosterShuffle*>(booster) != nullptr;
            lures.push_back({&button->unlockedButton->Object(), asks ? "BoosterConfirmation" : "BoosterPicking"});
        }
    }
    const bool isTester = !RemoteSmallData().value.managerKey.empty();
    const bool waitsForHelp = HelpLevelList().HasHelpLevel();
    const std::string helpEnding = unseen.contains("HelpLost") ? "HelpLost" : "HelpRewards";
    for (const SceneObject* control : UsableControls()) {
        if (control->Name() == "StartHelp" || (waitsForHelp && control->Name() == "PlayButton")) {
            lures.push_back({control, helpEnding});
        }
        if (isTester && control->Name() == "ProfileButton") {
            lures.push_back({control, "Tester"});
        }
        const auto opened = std::ranges::find_if(
            unseen, [&](const std::string& screen) { return control->Name().starts_with(StemOf(screen)); });
        if (opened != unseen.end()) {
            // The offers' buttons on the HUD are named after their menus, as the "WishesOffer" of "WishesOfferButton".
            lures.push_back({control, *opened, /*passes=*/control->Name().ends_with("OfferButton")});
        }
    }
    std::erase_if(lures, [&](const Lure& lure) { return !unseen.contains(lure.screen); });
    return lures;
}
