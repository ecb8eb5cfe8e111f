#pragma once

#include "match3/engine/kinds/ContentKinds.hpp"
#include "match3/level/LevelTarget.hpp"
#include "services/rewards/IRewardItem.hpp"

class AddResourceHelper;
class GemGridItem;
class LevelPalette;
class Match3Runner;
class PowerupItem;

namespace DrelkAssets::Audio {
class ScriptableAudio;
}

// A goal and a reward each have a `Label`, and the gems word them differently. These two keep them apart.

class GemCounter : public LevelTarget {
public:
    std::string Label() const final { return std::to_string(CurrentValue()); }
};

class GemReward : public IRewardItem {
public:
    std::string Label() const final { return "+" + std::to_string(Gems()); }

protected:
    virtual int Gems() const = 0;
};

/// Counts the gems that a level earns, and pays them out as a reward: a start value, one for each gem on the board, and
/// some for each powerup of the finish bonus. It is complete from the first gem on, but never raises `Completed`.
class LevelTarget_Gem final : public GemCounter, public GemReward {
public:
    struct ItemTypeGemValue {
        ItemTypeEnum itemType = ItemTypeEnum::Empty;
        int value = 0;
    };

    /// What each kind of powerup is worth in the finish bonus.
    std::vector<ItemTypeGemValue> itemTypeGemValues;
    Ref<LevelPalette> gemLevelPalette;
    int startValueNormal = 0;
    int startValueHard = 0;
    int startValueSuperHard = 0;
    int startValueGem = 0;
    Ref<DrelkAssets::Audio::ScriptableAudio> applyAudio;
    Ref<AddResourceHelper> addResourceHelper;
    /// Seconds between the gems of one powerup.
    float flyingLevelTargetInterval = 0.1f;
    Ref<FlyingLevelTarget> overrideFlyingLevelTargetTemplate;

    using GemCounter::Label;
    void CleanUp() override;
    int Validate(int, const LevelData&) const override { return 0; }
    bool SpawnFlyingTarget() const override;
    FlyingLevelTarget* OverrideFlyingLevelTargetTemplate() const override {
        return overrideFlyingLevelTargetTemplate.Get();
    }

    Ref<Sprite> GetIcon(IconType) const override { return icon; }
    void ApplyImmediate(Vector3 position) override;
    Routine Apply(Vector3 position) override;

private:
    void Initialize_Internal() override;
    void SetCurrentValue(int value) override;
    int Gems() const override { return CurrentValue(); }

    int StartValueOf(const LevelData& level) const;
    void GemExplodedEventHandler(GemGridItem& gem);
    void OnPowerupApplying(PowerupItem& powerup);
    Routine CountOneByOne(Ref<Match3Runner> board, Vector3 position, int gems);

    int startValue = 0;
    Ref<Match3Runner> runner;
};
