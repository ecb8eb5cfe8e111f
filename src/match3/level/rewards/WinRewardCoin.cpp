/*
 * Works out the coins for a win from the difficulty of the runner's loaded level, shows them as a
 * label, and adds them with or without animation. The amount is worked out afresh on each call, so
 * the level must still be loaded when the reward is applied, or 0 is added.
 */
#include "match3/level/rewards/WinRewardCoin.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/scene/Scenes.hpp"
#include "services/rewards/AddResourceHelper.hpp"

Match3Runner* WinRewardCoin::Runner() const {
    // A search that finds nothing leaves the field null, so the next call searches again.
    if (!_runner) {
        _runner = Scenes::Find<Match3Runner>();
    }
    return _runner.Get();
}

int WinRewardCoin::Value() const {
    const Match3Runner* runner = Runner();
    if (!runner || !runner->loadedLevel) {
        return 0;
    }
    switch (runner->loadedLevel->levelData.difficulty) {
        case LevelData::DifficultyEnum::Normal:
            return valueNormal;
        case LevelData::DifficultyEnum::Hard:
            return valueHard;
        case LevelData::DifficultyEnum::SuperHard:
            return valueSuperHard;
    }
    // Reached by a difficulty that matches none of the cases.
    return 0;
}

std::string WinRewardCoin::Label() const {
    return fmt::format("+{}", Value());
}

void WinRewardCoin::ApplyImmediate(Vector3) {
    addResourceHelper->Add(ShopEnum::Coin, Value());
}

Routine WinRewardCoin::Apply(Vector3 position) {
    if (applyAudio) {
        applyAudio->Play_Flat();
    }
    co_await addResourceHelper->AddWithAnimation(ShopEnum::Coin, Value(), position);
}
