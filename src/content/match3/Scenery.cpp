#include "content/match3/Scenery.hpp"

#include "content/match3/BoardOrder.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "content/theme/Theme.hpp"
#include "match3/presentation/scenery/GameBackgroundManager.hpp"
#include "match3/presentation/scenery/GridCover.hpp"
#include "platform/render/SpriteMask.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Scenes.hpp"

namespace {

/// In cells: more than any screen shows.
constexpr float kCoverSize = 60;
constexpr float kRevealSeconds = 0.6f;
/// As wide as the wave of two colour clearers gets in that time.
constexpr float kRevealSize = 26;

Ref<Sprite> Background(std::string_view name) {
    return Sprite::Named(fmt::format("level/background_{}", name));
}

}  // namespace

void AddLevelBackground(Scene& scene) {
    using enum LevelData::DifficultyEnum;
    SceneObject& root = scene.Add("Background");
    auto& manager = root.Add<GameBackgroundManager>();
    manager.defaultBackground = Background("garden");
    manager.difficultyBackgroundPairs = {{Hard, Background("sunset")}, {SuperHard, Background("night")}};
    manager.paletteBackgroundPairs = {{GemPalette(), Background("spring")}, {BonusPalette(), Background("spring")}};

    manager.background = AddSprite(root, "level/background_garden");
    manager.background->sortingLayer = "Background";
    manager.fadeBackground = AddSprite(root, "level/background_garden");
    manager.fadeBackground->sortingLayer = "Foreground";
}

void AddGridCover(SceneObject& parent) {
    SceneObject& root = parent.AddChild("GridCover");
    // The group keeps the reveal's mask and the board's masks apart.
    root.Add<SortingGroup>().sortingOrder = BoardOrder::kCover;

    auto& cover = root.Add<GridCover>();
    cover.cover = AddSprite(root, "fx/square");
    cover.cover->Object().SetLocalScale(kCoverSize);
    cover.cover->color = Theme::kShade;
    cover.cover->maskInteraction = MaskInteraction::VisibleOutsideMask;
    cover.mask = root.AddChild("Reveal");
    cover.mask->Add<SpriteMask>().sprite = Sprite::Named("fx/disc");

    cover.coverUp = AnimationCurve::EaseOut(0, 0, 0.25f, 1);
    cover.coverDownSimple = AnimationCurve::EaseInOut(0, 1, 0.25f, 0);
    cover.coverDown = AnimationCurve::EaseIn(0, 1, kRevealSeconds, 0);
    cover.maskSizeCurve = AnimationCurve::Linear(0, 0, kRevealSeconds, kRevealSize);
}
