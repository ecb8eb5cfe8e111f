/*
 * Keeps the saved level index and the powerups picked for a level, and charges the player for the
 * picked ones. Questions about one kind go through Find, which maps it to an unlock level, a
 * counter and a picked flag. Picks made with PowerupActivation hold until ResetDataSelection
 * clears them, so UsePowerups has to run before that.
 */
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"

#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/saved/SaveTimeScriptable.hpp"
#include "services/saved/SavedValues.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"

using enum ShopEnum;
using Holder = PlayMatch3HolderScriptable;

PlayMatch3HolderScriptable& PlayMatch3HolderScriptable::Instance() {
    // Loaded on first use and then kept, so all callers share the same picks.
    if (!_instance) {
        _instance = Assets::Load<PlayMatch3HolderScriptable>(RESOURCES_PATH);
    }
    return *_instance;
}

int PlayMatch3HolderScriptable::GetLevelIndex() const {
    // A negative saved value reads as 0, the first level.
    return std::max(SaveStore().GetInt(levelIndexSaveKey), 0);
}

void PlayMatch3HolderScriptable::IncreaseLevel() {
    // Saved before the event is raised, so a listener that asks for the index gets the new one.
    SaveStore().SetInt(levelIndexSaveKey, GetLevelIndex() + 1);
    LevelIndexChanged.Raise();
}

void PlayMatch3HolderScriptable::OnStartLevel() {
    isLevelStarted_ = true;
    levelStartNum_ = GetLevelNum();
    playerDataHolderSo->OnStartLevel(levelStartNum_);
}

void PlayMatch3HolderScriptable::SetWin() {
    // Each call moves the player on by one level, so a win must call it once. Listeners of the
    // index change run before the win flag is set.
    IncreaseLevel();
    isWin = true;
}

void PlayMatch3HolderScriptable::ResetDataSelection() {
    // Outside the main scene a reset clears the picks but leaves the level marked as started.
    if (Scenes::ActiveName() == mainSceneSo->Value().scene) {
        isLevelStarted_ = false;
    }
    isPowerupActive_rocket = false;
    isPowerupActive_dynamite = false;
    isPowerupActive_discoBall = false;
    isWin = false;
    extraPowerUps.clear();
}

std::optional<PlayMatch3HolderScriptable::Powerup> PlayMatch3HolderScriptable::Find(ShopEnum kind,
                                                                                    std::string_view operation) const {
    // The last part of each entry is a pointer to member, so this const method can hand it out and
    // PowerupActivation can write the flag through it.
    switch (kind) {
        case PowerUpRocket:
            return Powerup{boosterUnlockLevel_rocket, saveIntTimer_PowerupRocket, &Holder::isPowerupActive_rocket};
        case PowerUpBomb:
            return Powerup{boosterUnlockLevel_dynamite, saveIntTimer_PowerupDynamite,
                           &Holder::isPowerupActive_dynamite};
        case PowerUpDiscoBall:
            return Powerup{boosterUnlockLevel_discoball, saveIntTimer_PowerupDiscoBall,
                           &Holder::isPowerupActive_discoBall};
        default:
            Log::Error("ERROR: {} NOT found type {}", operation, ToString(kind));
            return std::nullopt;
    }
}

int PlayMatch3HolderScriptable::GetPowerupCount(ShopEnum kind) const {
    const auto powerup = Find(kind, __func__);
    return powerup ? powerup->counter->intValue() : 0;
}

SaveIntTimerScriptable* PlayMatch3HolderScriptable::GetResourceScriptable(ShopEnum kind) const {
    const auto powerup = Find(kind, __func__);
    return powerup ? powerup->counter.Get() : nullptr;
}

bool PlayMatch3HolderScriptable::IsPowerupHasTime(ShopEnum kind) const {
    const auto powerup = Find(kind, __func__);
    return powerup && IsPowerupHasTime(*powerup->counter);
}

bool PlayMatch3HolderScriptable::IsPowerupHasTime(const SaveIntTimerScriptable& counter) const {
    return counter.saveTime_FinishAt->HasTimeCountDown();
}

int PlayMatch3HolderScriptable::GetPowerupUnlockLevel(ShopEnum kind) const {
    const auto powerup = Find(kind, __func__);
    return powerup ? powerup->unlockLevel : 0;
}

bool PlayMatch3HolderScriptable::IsPowerupUnlock(ShopEnum kind) const {
    const auto powerup = Find(kind, __func__);
    return powerup && GetLevelNum() >= powerup->unlockLevel;
}

bool PlayMatch3HolderScriptable::PowerupActivation(ShopEnum kind, bool active) {
    const auto powerup = Find(kind, __func__);
    if (!powerup) {
        return false;
    }
    // The unlock level is not tested here; IsPowerupActive does that when the pick is read. The
    // return value is the new state, so switching off gives false, just as an unknown kind does.
    this->*powerup->isPicked = active;
    return active;
}

bool PlayMatch3HolderScriptable::IsPowerupActive(ShopEnum kind) const {
    // Find needs no check here: for a kind it does not know, IsPowerupUnlock is already false and
    // the right side is not reached.
    return IsPowerupUnlock(kind) && this->*Find(kind, __func__)->isPicked;
}

bool PlayMatch3HolderScriptable::IsAnyPowerupActive() {
    if (isPowerupActive_rocket || isPowerupActive_dynamite || isPowerupActive_discoBall) {
        return true;
    }
    // Cleaning first means a list with nothing but invalid kinds counts as empty. The question can
    // therefore change the list, which is why this method is not const.
    RemoveInvalidExtraPowerUps();
    return !extraPowerUps.empty();
}

void PlayMatch3HolderScriptable::UsePowerups() {
    for (const ShopEnum kind : {PowerUpRocket, PowerUpBomb, PowerUpDiscoBall}) {
        // A running timer makes the powerup free: of 3 picked rockets in stock, 2 remain without a
        // timer and 3 with one. The flags stay set, so a second call would charge again.
        if (!IsPowerupActive(kind) || IsPowerupHasTime(kind)) {
            continue;
        }
        if (resourceHolder->GetAmount(kind) > 0) {
            resourceHolder->AddAmount(kind, -1, 0);
        } else {
            Log::Error("ERROR: powerup removing wrong");
        }
    }
}

void PlayMatch3HolderScriptable::RemoveInvalidExtraPowerUps() {
    // The propeller is valid only as an extra; Find has no entry for it, so it cannot be picked or
    // charged like the other three.
    constexpr std::array kValid{PowerUpRocket, PowerUpBomb, PowerUpDiscoBall, PowerUpPropeller};
    std::erase_if(extraPowerUps, [&](ShopEnum kind) { return !Lists::Contains(kValid, kind); });
}
