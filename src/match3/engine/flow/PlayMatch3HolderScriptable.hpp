#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "services/wallet/ShopEnum.hpp"

#include <vector>

class PlayerDataHolderScriptable;
class ResourceHolder;
class SaveIntTimerScriptable;

/// What passes between the home scene and the level scene: the level that the player has reached, which is saved, and
/// the powerups picked for it and how it went, which are not.
///
/// Only the rocket, the bomb and the disco ball can be picked. Asked about another kind, it logs an error and answers
/// with 0, false or null.
class PlayMatch3HolderScriptable : public Asset {
public:
    static constexpr const char* RESOURCES_PATH = "PlayMatch3HolderScriptable";
    static constexpr const char* levelIndexSaveKey = "levelIndex";

    static inline StaticEvent<> LevelIndexChanged;

    static PlayMatch3HolderScriptable& Instance();

    Ref<Zyr::ScriptableValue::ScriptableScene> mainSceneSo;
    /// The first level number at which each can be picked.
    int boosterUnlockLevel_rocket = 0;
    int boosterUnlockLevel_dynamite = 0;
    int boosterUnlockLevel_discoball = 0;
    Ref<SaveIntTimerScriptable> saveIntTimer_PowerupRocket;
    Ref<SaveIntTimerScriptable> saveIntTimer_PowerupDynamite;
    Ref<SaveIntTimerScriptable> saveIntTimer_PowerupDiscoBall;
    Ref<ResourceHolder> resourceHolder;
    Ref<PlayerDataHolderScriptable> playerDataHolderSo;

    /// Start powerups that were granted for free. These may be propellers too.
    std::vector<ShopEnum> extraPowerUps;

    int GetLevelIndex() const;
    int GetLevelNum() const { return GetLevelIndex() + 1; }
    void IncreaseLevel();

    /// Counts one attempt at the current level.
    void OnStartLevel();
    /// Whether a level was started whose result the home scene has not taken yet.
    bool IsLevelStarted() const { return isLevelStarted_; }
    int LevelStartNum() const { return levelStartNum_; }
    /// Moves on to the next level.
    void SetWin();
    bool IsWin() const { return isWin; }
    /// Forgets the picks and the win; in the home scene, also that a level was started.
    void ResetDataSelection();

    int GetPowerupCount(ShopEnum kind) const;
    int PowerupCount_rocket() const { return GetPowerupCount(ShopEnum::PowerUpRocket); }
    int PowerupCount_dynamite() const { return GetPowerupCount(ShopEnum::PowerUpBomb); }
    int PowerupCount_discoBall() const { return GetPowerupCount(ShopEnum::PowerUpDiscoBall); }
    SaveIntTimerScriptable* GetResourceScriptable(ShopEnum kind) const;
    /// Whether it can be used without limit for now.
    bool IsPowerupHasTime(ShopEnum kind) const;
    bool IsPowerupHasTime(const SaveIntTimerScriptable& counter) const;
    int GetPowerupUnlockLevel(ShopEnum kind) const;
    bool IsPowerupUnlock(ShopEnum kind) const;

    /// Picks or unpicks it, and gives `active` back.
    bool PowerupActivation(ShopEnum kind, bool active);
    bool IsPowerupActive(ShopEnum kind) const;
    bool IsAnyPowerupActive();
    /// Pays for the picks.
    void UsePowerups();
    void RemoveInvalidExtraPowerUps();

private:
    struct Powerup {
        int unlockLevel;
        Ref<SaveIntTimerScriptable> counter;
        bool PlayMatch3HolderScriptable::* isPicked;
    };

    /// `operation` is named in the error line.
    std::optional<Powerup> Find(ShopEnum kind, std::string_view operation) const;

    static inline Ref<PlayMatch3HolderScriptable> _instance;

    bool isPowerupActive_rocket = false;
    bool isPowerupActive_dynamite = false;
    bool isPowerupActive_discoBall = false;
    bool isLevelStarted_ = false;
    int levelStartNum_ = 0;
    bool isWin = false;
};
