#pragma once

#include "match3/engine/data/LevelData.hpp"
#include "platform/scene/Component.hpp"

class Sprite;
class SpriteRenderer;

/// Picks the level's backdrop, and lets the scene fade in from behind a copy of it.
class GameBackgroundManager final : public Component {
public:
    struct DifficultyBackgroundPair {
        LevelData::DifficultyEnum difficulty = LevelData::DifficultyEnum::Normal;
        Ref<Sprite> background;
    };

    struct PaletteBackgroundPair {
        Ref<LevelPalette> palette;
        Ref<Sprite> background;
    };

    Ref<SpriteRenderer> background;
    Ref<SpriteRenderer> fadeBackground;
    Ref<Sprite> defaultBackground;
    std::vector<DifficultyBackgroundPair> difficultyBackgroundPairs;
    std::vector<PaletteBackgroundPair> paletteBackgroundPairs;

    /// The level's difficulty has the first say, and its palette the second.
    Ref<Sprite> BackgroundFor(const LevelData& level) const;

    void HandleStarted() override;
};
