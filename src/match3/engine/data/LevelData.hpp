#pragma once

#include "match3/engine/data/GridData.hpp"
#include "match3/engine/data/SpawnerData.hpp"
#include "platform/scene/Assets.hpp"

class GridContentProviderBase;
class LevelTarget;
struct LevelData;

/// Marks a family of levels, such as gem or bonus levels. Palettes are compared by identity.
class LevelPalette : public Asset {
public:
    std::vector<ItemTypeEnum> itemTypes;
    std::vector<UnderlayTypeEnum> underlayTypes;
    std::vector<OverlayTypeEnum> overlayTypes;
};

/// One goal of a level, and how much of it is needed.
struct LevelTargetData {
    Ref<LevelTarget> levelTarget;
    int targetValue = 0;

    /// Lets the goal derive its value from the level.
    void Validate(const LevelData& levelData);
};

/// Everything that a designer decides about one level.
struct LevelData {
    enum class DifficultyEnum { Normal = 0, Hard = 1, SuperHard = 2 };

    static constexpr int LATEST_VERSION = 1;
    static constexpr int MAX_COLOR_COUNT = Match3::ColorUtility::kColorCount;

    int version = 0;
    Ref<LevelPalette> palette;
    /// Replaces the board's own content provider for this level.
    Ref<GridContentProviderBase> overrideGridContentProvider;
    std::vector<LevelTargetData> targetDatas;
    std::vector<SpawnerData> spawnerDatas;
    GridData gridData;
    /// Left from the first layout of this record; `ColorCount` is what counts.
    int colorCount = 2;
    std::vector<Match3::ColorMask> disallowedColors;
    /// The moves to play with. The adaptive difficulty changes this before the level starts.
    int limit = 0;
    DifficultyEnum difficulty = DifficultyEnum::Normal;

    int OldColorCount() const { return colorCount; }
    int ColorCount() const { return MAX_COLOR_COUNT - static_cast<int>(disallowedColors.size()); }

    /// The items of a kind on the board, plus all that its spawners will bring.
    int GetCellCountWithItem(ItemTypeEnum type) const;
    int GetCellCountWithUnderlay(UnderlayTypeEnum type) const { return gridData.GetCellCountWithUnderlay(type); }
    int GetCellCountWithOverlay(OverlayTypeEnum type) const { return gridData.GetCellCountWithOverlay(type); }

    void Validate();
};

/// A level as an asset: one identity for the whole run.
class ScriptableLevelData : public Asset {
public:
    explicit ScriptableLevelData(LevelData data) : levelData(std::move(data)), authoredLimit_(levelData.limit) {}

    LevelData levelData;

    /// The move limit as the designer wrote it, whatever has become of `levelData.limit` since.
    int AuthoredLimit() const { return authoredLimit_; }

private:
    int authoredLimit_;
};
