/*
 * Chooses a sprite by difficulty, then by palette, then the default, and gives it to both
 * renderers on start. The front copy fades to nothing and is then disabled, 0.75 seconds after the
 * start.
 */
#include "match3/presentation/scenery/GameBackgroundManager.hpp"

#include "match3/engine/flow/LevelLoader.hpp"
#include "platform/animation/Tween.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Scenes.hpp"

namespace {

constexpr float kFadeDelay = 0.25f;
constexpr float kFadeDuration = 0.5f;

template <class Pair, class Key>
Ref<Sprite> FindBackground(const std::vector<Pair>& pairs, Key Pair::* key, const Key& wanted) {
    // The first matching pair wins, so the order of the list matters when a key occurs twice.
    const auto found = std::ranges::find(pairs, wanted, key);
    return found != pairs.end() ? found->background : nullptr;
}

}  // namespace

Ref<Sprite> GameBackgroundManager::BackgroundFor(const LevelData& level) const {
    // A matching pair without a sprite counts as no match, and the search moves on to the palette.
    if (auto picture =
            FindBackground(difficultyBackgroundPairs, &DifficultyBackgroundPair::difficulty, level.difficulty)) {
        return picture;
    }
    if (auto picture = FindBackground(paletteBackgroundPairs, &PaletteBackgroundPair::palette, level.palette)) {
        return picture;
    }
    return defaultBackground;
}

void GameBackgroundManager::HandleStarted() {
    Tween::Alpha(fadeBackground->Object(), 0, kFadeDuration)
        .Delay(kFadeDelay)
        .OnFinished(*fadeBackground, &Component::SetEnabled, false);

    background->sprite = BackgroundFor(Scenes::Find<LevelLoader>()->LoadedLevel().levelData);
    fadeBackground->sprite = background->sprite;
}
