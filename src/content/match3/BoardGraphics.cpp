/*
 * Builds the templates of the board's pieces, their graphics and their bursts, and the provider
 * that links them. A piece has no picture of its own: its DotGraphicManager is given the provider,
 * which holds a graphic and a burst for each colour at that colour's index. AttachLooseItemLook
 * builds the object tree, glow, highlight and animator that loose items share, and
 * DefineDotGraphic adds the reaction to a click. PoolPieceGraphics sizes the graphics' pools for a
 * level.
 */
#include "content/match3/BoardGraphics.hpp"

#include "content/match3/BoardEffects.hpp"
#include "content/match3/BoardOrder.hpp"
#include "content/match3/EffectLayers.hpp"
#include "content/match3/obstacles/Obstacles.hpp"
#include "content/match3/powerups/PowerupLooks.hpp"
#include "framework/helpers/MaskInteractionSetter.hpp"
#include "match3/presentation/graphics/DotGraphic.hpp"
#include "match3/presentation/graphics/GridContentAnimators.hpp"
#include "match3/presentation/graphics/GridItemGraphicGlowManager.hpp"
#include "match3/presentation/graphics/GridItemGraphicHighlightManager.hpp"
#include "match3/presentation/graphics/GridItemGraphicOnTopManager.hpp"
#include "platform/core/Lists.hpp"
#include "platform/scene/Templates.hpp"

using namespace EffectLayers;
namespace ColorUtility = Match3::ColorUtility;

namespace {

/// From the middle of a cell to what its item stands on.
constexpr float kFloorDepth = 0.42f;
// Also the step to which PoolPieceGraphics rounds its pools up.
constexpr int kPiecesInFirstPool = 16;

/// What each piece sheds when it bursts, by colour index.
constexpr std::array kPieceBits{"fx/debris/seed", "fx/star", "fx/debris/leaf", "fx/droplet", "fx/debris/shard_3"};

// Squash and hop are timed together: the body is flattest (0.82) at 0.05 s, when it leaves the
// floor, stretched (1.07) at the top of the hop at 0.14 s, and down again at 0.23 s. Both tracks
// end at their resting values, so going back to "Idle" shows no jump.
Clip LandingClip(SceneObject& body) {
    return Clip("Land")
        .On(body)
        .Squash({{0, 1}, {0.05f, 0.82f, Ease::Out}, {0.14f, 1.07f}, {0.24f, 0.97f}, {0.32f, 1}})
        .MoveByY({{0.05f, 0}, {0.14f, 0.07f, Ease::Out}, {0.23f, 0, Ease::In}});
}

void AddGlow(SceneObject& root, SpriteRenderer& picture, std::string_view outline) {
    // A child of the picture, so that it squashes and moves along with it. Orders -2 and -1 put it
    // behind the picture's 0, and the outline is enlarged to 1.13 so that a rim shows around the
    // piece.
    SceneObject& glow = picture.Object().AddChild("Glow");
    AddSprite(glow, "fx/glow", -2).Object().SetLocalScale(1.7f);
    AddSprite(glow, outline, -1).Object().SetLocalScale(1.13f);
    glow.SetActive(false);
    root.Add<GridItemGraphicGlowManager_SceneObjectActivator>().glow = glow;
}

DotGraphic& DefineDotGraphic(std::string sprite, std::string outline) {
    // The template is named after the last part of the path: "board/pieces/help" gives "help".
    // Without a slash, rfind returns npos, npos + 1 wraps to 0, and the whole string is the name.
    // Two sprites with the same last part would get the same name.
    return DefineTemplate<DotGraphic>(sprite.substr(sprite.rfind('/') + 1), [sprite, outline](SceneObject& root) {
        root.Add<DotGraphic>().initialPoolSize = kPiecesInFirstPool;
        const LooseItemLook look = AttachLooseItemLook(root, sprite, outline);
        // Goes back to the "Idle" clip that AttachLooseItemLook added, so the look has to be
        // attached first. The trigger set below must match this clip's name.
        look.animator.Add(Clip("Poke").On(look.body).RotateBy(Keys::Shake(9, 0.35f))).OnTrigger().Then("Idle");
        auto& poked = root.Add<GridContentClickedAnimator_AnimatorTrigger>();
        poked.animator = look.animator;
        poked.trigger = "Poke";
    });
}

/// It plays under the powerups that cause it, which it would otherwise hide.
PooledParticleSystem& DefinePieceEffect(std::string_view name, std::vector<ParticleSettings> layers) {
    return DefineTemplate<PooledParticleSystem>(name, [layers = std::move(layers)](SceneObject& root) {
        // This is 380: over the cover at 300, but under the round shadow at 390 and the raised
        // items at 400. There is room for ten layers before the shadow's order is reached.
        AttachBoardEffect(root, layers, BoardOrder::kOnTop - 20);
    });
}

PooledParticleSystem& PieceBurstTemplate(int colorIndex) {
    const Color color = kPieceColors[colorIndex];
    const Color pale = Math::Lerp(color, Color::White(), 0.35f);
    const Match3::ColorMask mask = ColorUtility::GetColor(colorIndex);
    // These two colours' bits are pictures in their own colours, and a white tint leaves them as
    // drawn. The others are tinted with the piece's colour, taken 35% of the way to white.
    const bool bitsHaveOwnColor = mask == ColorUtility::RED || mask == ColorUtility::GREEN;
    return DefinePieceEffect(fmt::format("PieceBurst_{}", ColorUtility::GetColorName(mask)),
                             {Bloom("fx/splash", 1.35f, 0.26f, color), Debris({"fx/dot"}, 5, 0.17f, {color, pale}),
                              Debris({kPieceBits[colorIndex]}, 5, 0.3f, bitsHaveOwnColor ? Color::White() : pale)});
}

void FillPieceGraphics(GridContentGraphicProvider& provider) {
    // Templates are added in index order, so a place in either list is a colour index;
    // PoolPieceGraphics relies on that. kPieceColors and kPieceBits need an entry for each index
    // up to kColorCount.
    for (int index = 0; index < ColorUtility::kColorCount; ++index) {
        const std::string color(ColorUtility::GetColorName(ColorUtility::GetColor(index)));
        provider.dotGraphicsTemplates.emplace_back(
            DefineDotGraphic("board/pieces/dot_" + color, "board/pieces/silhouette_" + color));
        provider.dotExplodeParticleTemplates.emplace_back(PieceBurstTemplate(index));
    }
    // Kept apart from the list of colours, so PoolPieceGraphics does not preload it.
    provider.fallbackDotGraphic = DefineDotGraphic("board/pieces/help", "fx/glow");
    provider.commonDotExplodeParticleTemplate = DefinePieceEffect("PiecePop", {Ripple(1.3f, 0.22f), Glint(1, 0.2f)});
}

template <class Piece>
void BuildPiece(SceneObject& root) {
    root.Add<Piece>().initialPoolSize = kPiecesInFirstPool;
    root.Add<DotGraphicManager>().gridContentGraphicProvider = GraphicProvider();
}

}  // namespace

// A piece waiting in its pool keeps its graphic, which goes back only when the piece comes out in another colour. So
// each colour needs its share of all the pieces that the board has made so far, which runs to about half as many
// again as it has cells; short of that, a wave that clears the board grows the pools by a whole step in one frame.
void PoolPieceGraphics(const LevelData& level) {
    int cells = 0;
    for (const ColumnData& column : level.gridData.grid) {
        cells += static_cast<int>(std::ranges::count_if(
            column.column, [](const CellData& cell) { return cell.itemData.type != ItemTypeEnum::Hole; }));
    }
    // One and a half times the cells, divided by the colours and rounded up: 81 cells and 5
    // colours give (121 + 4) / 5 = 25. The max avoids dividing by zero when the level has no
    // colours.
    const int share = (3 * cells / 2 + level.ColorCount() - 1) / std::max(level.ColorCount(), 1);
    // Rounded up to whole steps of 16, and at least one step: a share of 25 gives 32, and a share
    // of 0 gives 16.
    const int pooled = std::max(1, (share + kPiecesInFirstPool - 1) / kPiecesInFirstPool) * kPiecesInFirstPool;
    const auto& graphics = GraphicProvider().dotGraphicsTemplates;
    for (int index = 0; index < std::ssize(graphics); ++index) {
        if (!Lists::Contains(level.disallowedColors, ColorUtility::GetColor(index))) {
            graphics[index]->PreLoad(pooled);
        }
    }
}

GridContentGraphicProvider& GraphicProvider() {
    return Assets::Define<GridContentGraphicProvider>("GraphicProvider", [](GridContentGraphicProvider& provider) {
        FillPieceGraphics(provider);
        FillPowerupGraphics(provider);
        FillObstacleGraphics(provider);
    });
}

Dot& DotTemplate() {
    return DefineTemplate<Dot>("Dot", BuildPiece<Dot>);
}

HelpDot& HelpDotTemplate() {
    return DefineTemplate<HelpDot>("HelpDot", BuildPiece<HelpDot>);
}

LooseItemLook AttachLooseItemLook(SceneObject& root, std::string_view sprite, std::string_view outline) {
    // The group keeps the orders of the item's parts to itself, so the glow of one item cannot
    // slip between the parts of its neighbour. It also lets the whole item be raised by a single
    // number.
    root.Add<SortingGroup>().sortingOrder = BoardOrder::kItems;
    root.Add<MaskInteractionSetter>().maskInteraction = MaskInteraction::VisibleOutsideMask;
    SceneObject& body = root.AddChild("Body");
    // The body's origin is lowered to the floor and the picture raised by the same amount, so the
    // picture rests in the middle of the cell while scaling the body squeezes it towards the
    // floor.
    body.SetLocalPosition({0, -kFloorDepth, 0});
    SpriteRenderer& picture = AddSprite(body, sprite, 0, {0, kFloorDepth});
    AddGlow(root, picture, outline);

    auto& highlight = root.Add<GridItemGraphicHighlightManager_SpriteMaterialTintSetter>();
    highlight.highlight = picture;
    highlight.maxHighlight = 0.4f;

    auto& onTop = root.Add<GridItemGraphicOnTopManager_2D>();
    // Must equal the sorting group's order above, or an item would come back from the top at a
    // different depth.
    onTop.defaultSortingOrder = BoardOrder::kItems;
    onTop.onTopSortingOrder = BoardOrder::kOnTop;

    auto& animator = root.Add<Animator>();
    // Added first because the animator starts in it.
    animator.Add(Clip("Idle"));
    animator.Add(LandingClip(body)).OnTrigger().Then("Idle");
    auto& landing = root.Add<GridItemGraphicGravityAnimator_AnimatorTrigger>();
    landing.animator = animator;
    landing.trigger = "Land";
    return {body, picture, animator};
}

PooledComponent& RoundShadowTemplate() {
    return DefineTemplate<PooledComponent>("RoundShadow", [](SceneObject& root) {
        root.Add<PooledComponent>();
        // At 390 it lies just under the raised items at 400 and over the cover that dims the
        // board.
        AttachSprite(root, "fx/shadow", BoardOrder::kOnTop - 10);
    });
}
