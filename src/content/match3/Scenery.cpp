#include "content/match3/Scenery.hpp"

#include "content/match3/BoardOrder.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "content/theme/Theme.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/presentation/scenery/GameBackgroundManager.hpp"
#include "match3/presentation/scenery/GridCover.hpp"
#include "platform/render/Camera.hpp"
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
    return Sprite::Named(fmt::format("story/backdrop_{}", name));
}

/// The ordinary levels stroll round the garden, a few in each place.
Ref<Sprite> PlaceOfLevel(int levelIndex) {
    constexpr std::array kPlaces{"avenue", "courtyard", "bridge"};
    constexpr int kLevelsInOnePlace = 5;
    return Background(kPlaces[levelIndex / kLevelsInOnePlace % kPlaces.size()]);
}

SpriteRenderer& AddPicture(SceneObject& root, Ref<Sprite> picture, std::string sortingLayer) {
    auto& renderer = root.AddChild(sortingLayer).Add<SpriteRenderer>();
    renderer.sprite = picture;
    renderer.sortingLayer = std::move(sortingLayer);
    return renderer;
}

/// Fills the sides of a view wider than the backdrop with the backdrop's soft copy, stretched to reach them.
class BackdropSides final : public Component {
public:
    Ref<SpriteRenderer> backdrop;
    Ref<SpriteRenderer> sides;
    /// Each backdrop with its soft copy.
    SoftCopies softCopies;

    void HandleLateFrame() override {
        const Camera* camera = Camera::Main();
        const auto copy = backdrop->sprite
                              ? std::ranges::find(softCopies, backdrop->sprite, &SoftCopies::value_type::first)
                              : softCopies.end();
        // A backdrop without a soft copy leaves its sides as they are.
        if (!camera || copy == softCopies.end() || !copy->second) {
            sides->SetEnabled(false);
            return;
        }
        const Vector2 centre = backdrop->Object().Position();
        const Vector2 corner = Vector2(camera->ViewportToWorldPoint({0, 0, 0})) - centre;
        const Vector2 oppositeCorner = Vector2(camera->ViewportToWorldPoint({1, 1, 0})) - centre;
        const Vector2 reach = glm::max(glm::abs(corner), glm::abs(oppositeCorner));
        const Vector2 half = backdrop->sprite->Size() * Vector2(backdrop->Object().WorldScale()) / 2.0f;
        const bool isCovered = reach.x <= half.x && reach.y <= half.y;
        sides->SetEnabled(!isCovered);
        if (isCovered) {
            return;
        }
        sides->sprite = copy->second;
        // In the world, the copy must reach as far as the view does; its own scale counts under its parent's.
        const Vector2 softHalf = sides->sprite->Size() * Vector2(sides->Object().Parent()->WorldScale()) / 2.0f;
        sides->Object().SetLocalScale(std::max(reach.x / softHalf.x, reach.y / softHalf.y));
    }
};

}  // namespace

void AddLevelBackground(Scene& scene) {
    using enum LevelData::DifficultyEnum;
    SceneObject& root = scene.Add("Background");
    auto& manager = root.Add<GameBackgroundManager>();
    manager.defaultBackground = PlaceOfLevel(LevelHolder().GetLevelIndex());
    manager.difficultyBackgroundPairs = {{Hard, Background("sunset")}, {SuperHard, Background("night")}};
    manager.paletteBackgroundPairs = {{GemPalette(), Background("spring")}, {BonusPalette(), Background("spring")}};

    manager.background = AddPicture(root, manager.defaultBackground, "Background");
    manager.fadeBackground = AddPicture(root, manager.defaultBackground, "Foreground");
    SoftCopies softCopies;
    for (const char* place : {"avenue", "courtyard", "bridge", "spring", "sunset", "night"}) {
        softCopies.emplace_back(Background(place), Background(fmt::format("{}-soft", place)));
    }
    AddBackdropSides(*manager.background, std::move(softCopies));
}

void AddBackdropSides(SpriteRenderer& backdrop, SoftCopies softCopies) {
    SceneObject& parent = *backdrop.Object().Parent();
    auto& sides = parent.AddChild("Sides").Add<SpriteRenderer>();
    sides.sortingLayer = backdrop.sortingLayer;
    sides.sortingOrder = backdrop.sortingOrder - 1;
    sides.SetEnabled(false);
    sides.Object().SetLocalPosition(backdrop.Object().LocalPosition());
    auto& filler = parent.Add<BackdropSides>();
    filler.backdrop = backdrop;
    filler.sides = sides;
    filler.softCopies = std::move(softCopies);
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
