/*
 * Checks that what is drawn keeps up with the game: sprites, tints, lifts, particle bursts,
 * shadows, electric arcs, obstacle stages and backgrounds. Most tests play a tiny board, change an
 * item or hit a cell, and read the renderers found beneath its object. Several switch an object
 * off halfway through an effect, because pooled objects are used again and must come back without
 * traces of it. The small helpers before the obstacle test turn a graphic's state into a string or
 * an index.
 */
#include "content/match3/BoardGraphics.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/powerups/LineClearer.hpp"
#include "match3/powerups/combos/PowerupCombo_ColorOther.hpp"
#include "match3/presentation/graphics/DotGraphic.hpp"
#include "match3/presentation/graphics/FlyingItemShadowManager.hpp"
#include "match3/presentation/graphics/GridItemGraphicHighlightManager.hpp"
#include "match3/presentation/graphics/GridItemGraphicOnTopManager.hpp"
#include "match3/presentation/obstacles/LayeredBlockGraphics.hpp"
#include "match3/presentation/obstacles/StagedGraphics.hpp"
#include "match3/presentation/powerups/ElectricityController.hpp"
#include "match3/presentation/powerups/PowerupGraphics.hpp"
#include "match3/presentation/scenery/GameBackgroundManager.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Scenes.hpp"
#include "support/BoardTest.hpp"

namespace {

using GraphicsTest = BoardTest;

// Gives the first sprite renderer found beneath the item, so for a graphic with several it says
// nothing about the rest.
SpriteRenderer& PictureOf(const Component& item) {
    return *item.Object().FindInChildren<SpriteRenderer>();
}

// Reads the override on the renderer itself, where 0 means no flash.
float WhitenessOf(const Component& item) {
    return PictureOf(item).overrides.GetFloat(Property::kHitEffectBlend);
}

TEST_F(GraphicsTest, AGraphicFollowsOnlyTheContentThatItIsAppliedTo) {
    Play("r y");
    Dot& first = ItemAt<Dot>(0, 0);
    Dot& second = ItemAt<Dot>(1, 0);
    EXPECT_EQ(PictureOf(first).sprite, Sprite::Named("board/pieces/dot_red"));

    DotGraphic& graphic = GraphicProvider().GetDotGraphic(Match3::ColorUtility::NONE);
    EXPECT_EQ(PictureOf(graphic).sprite, Sprite::Named("board/pieces/help"));
    // The highlight is set before the graphic is applied, so the graphic has to take over the
    // item's present state and not just later changes.
    first.SetHighlight(1);
    graphic.Apply(first);
    EXPECT_GT(WhitenessOf(graphic), 0);

    graphic.Unapply(first);
    graphic.Apply(second);
    // The graphic now belongs to the second piece, which has no highlight. If it still listened to
    // the first, this would whiten it.
    first.SetHighlight(1);
    EXPECT_EQ(WhitenessOf(graphic), 0);
}

TEST_F(GraphicsTest, AMeshIsTintedAndLiftedWithItsItem) {
    Play("r");
    Dot& dot = ItemAt<Dot>(0, 0);
    Material& black = Assets::Create<Material>();
    black.SetColor(Color::Hex(0x000000));
    auto& graphic = Spawn<DotGraphic>([&](DotGraphic& made) {
        SceneObject& root = made.Object();
        auto& mesh = root.AddChild("Mesh").Add<MeshRenderer>();
        // The material is shared on purpose: tinting has to go to the renderer's own copy, and the
        // black original must still be black afterwards.
        mesh.SetSharedMaterial(black);
        root.Add<GridItemGraphicHighlightManager_MeshTinter>().renderers = {mesh};
        root.Add<GridItemGraphicOnTopManager_3D>().content = mesh.Object();
    });
    graphic.Apply(dot);
    dot.SetHighlight(1);
    dot.SetOnTop(true);

    MeshRenderer& mesh = *graphic.Object().FindInChildren<MeshRenderer>();
    // At full highlight the black mesh reaches 0.75, not pure white.
    EXPECT_FLOAT_EQ(mesh.OwnMaterial().GetColor().r, 0.75f);
    EXPECT_EQ(black.GetColor().r, 0);
    EXPECT_EQ(mesh.Object().LocalPosition().y, 0.5f);
}

TEST_F(GraphicsTest, ATurnedRocketKeepsOneGraphic) {
    Play("-");
    auto& rocket = ItemAt<LineClearer>(0, 0);
    rocket.SetBiDirection(BiDirectionEnum::Vertical);
    // Turning swaps the graphic. If the old one stayed, two would be found here and the sprite
    // check might read the wrong one.
    EXPECT_EQ(rocket.Object().FindAllInChildren<LineClearerGraphic>().size(), 1U);
    EXPECT_EQ(PictureOf(rocket).sprite, Sprite::Named("board/powerups/rocket_vertical"));
}

TEST_F(GraphicsTest, APieceThatFliesToAGoalDoesNotBurst) {
    Play("r b", "goal = blue 5");
    // Blue is the goal, so this piece flies off without particles. The order matters: the red
    // piece leaves two systems in the scene, which would spoil the check for none.
    Hit(1, 0);
    EXPECT_TRUE(Scenes::FindAll<PooledParticleSystem>().empty());
    Hit(0, 0);
    EXPECT_EQ(Scenes::FindAll<PooledParticleSystem>().size(), 2U);
}

TEST_F(GraphicsTest, APieceBurstsAccordingToWhatClearedIt) {
    Play("r *");
    Dot& dot = ItemAt<Dot>(0, 0);
    // The attackers cover each case: none, one that is no powerup, a single powerup, and a combo
    // that works by colour.
    auto& bomb = ItemAt<AreaClearer>(1, 0);
    PowerupCombo_ColorArea combo(/*isColorFirst=*/true);
    struct Hammer final : Referent, IGridAttacker {
    } hammer;

    // Its colour's burst, and a flash but where a powerup covers the board with effects of its own.
    const struct {
        bool isMerge;
        IGridAttacker* attacker;
        std::size_t bursts;
    } kCases[] = {{false, nullptr, 2}, {false, &hammer, 2}, {false, &bomb, 1}, {true, nullptr, 0}, {false, &combo, 0}};
    for (const auto& [isMerge, attacker, bursts] : kCases) {
        // Systems from earlier cases may still be in the scene, so only the difference counts.
        const std::size_t before = Scenes::FindAll<PooledParticleSystem>().size();
        // Raising the event directly leaves the piece on the board, so one piece serves all five
        // cases.
        dot.Cleared.Raise(dot, isMerge, attacker);
        EXPECT_EQ(Scenes::FindAll<PooledParticleSystem>().size() - before, bursts);
    }
}

TEST_F(GraphicsTest, APowerupPooledInMidFlashComesBackPlain) {
    Play("*");
    auto& bomb = ItemAt<PowerupItem>(0, 0);
    bomb.OnCreatedFromMatch();
    StepFrames(2);
    // Without these checks the test would also pass if the flash had never begun.
    ASSERT_TRUE(bomb.OnTop());
    ASSERT_GT(WhitenessOf(bomb), 0);

    // Switching the object off cuts the flash short, so nothing but the switching off can restore
    // the order and the colour.
    bomb.Object().SetActive(false);
    EXPECT_FALSE(bomb.OnTop());
    EXPECT_EQ(WhitenessOf(bomb), 0);
}

TEST_F(GraphicsTest, AShadowGrowsAndFallsAwayWithHeightAndGoesWithItsManager) {
    auto& manager = Spawn<FlyingItemShadowManager>([](FlyingItemShadowManager& shadows) {
        shadows.shadowTemplate = RoundShadowTemplate();
        shadows.sizeIncreaseRatio = 1;
        shadows.distanceIncreaseRatio = 2;
    });
    manager.Object().SetLocalScale(1.5f);
    manager.Activate(true);
    // The second call must not add another shadow; the count below has to stay at one.
    manager.Activate(true);
    ASSERT_EQ(Scenes::FindAll<SpriteRenderer>().size(), 1U);
    const SceneObject& shadow = Scenes::Find<SpriteRenderer>()->Object();
    EXPECT_FLOAT_EQ(shadow.LocalScale().x, 1.5f);
    // A scale of 1.5 is half a unit above normal. With a distance ratio of 2 that matches an
    // offset of length 1, down and slightly to the right: 0.217 and 0.976 squared add up to about
    // 1.
    EXPECT_LT(glm::distance(shadow.Position(), Vector3(0.217f, -0.976f, 0)), 1e-3f);

    manager.SetEnabled(false);
    // Enabling the manager again must not bring the shadow back by itself.
    manager.SetEnabled(true);
    StepFrames();
    EXPECT_FALSE(shadow.IsActiveSelf());
}

TEST_F(GraphicsTest, AnArcReachesItsTargetAndIsWholeAgainWhenPooledInMidFade) {
    Play("r y g b p r y g");
    ElectricityController& arcs = *FxManager::Provider().colorClearerElectricityArcTemplate;
    const Vector3 source = Cell(0, 0).Position();
    const Vector3 target = Cell(7, 0).Position();
    ElectricityController& arc = arcs.Create(Cell(0, 0).Object(), Cell(7, 0).Object(), Match3::ColorUtility::RED);
    const LineRenderer& strand = *arc.lines.front().line;
    // Taken before the arc has begun to fade, as the width that must be restored later.
    const float width = strand.startWidth;

    StepFrames(2);
    // The front of the line is the travelling tip and its back stays at the source. After two
    // frames the tip is still more than one unit short of the target.
    EXPECT_LT(strand.positions.front().x, target.x - 1);
    StepSeconds(arcs.GetArcReachDuration(source, target));
    EXPECT_LT(glm::distance(strand.positions.front(), target), 1e-3f);
    EXPECT_LT(glm::distance(strand.positions.back(), source), 1e-3f);

    // A width below the first one means that the fade has begun; only then does switching the arc
    // off test the reset of width and alpha.
    ASSERT_TRUE(StepUntil([&] { return strand.startWidth < width; }));
    arc.Object().SetActive(false);
    EXPECT_EQ(strand.startWidth, width);
    EXPECT_EQ(strand.startColor.a, 1);
}

TEST_F(GraphicsTest, AnArcWithoutSpeedStrikesAtOnceRatherThanNever) {
    Play("r y g");
    ElectricityController& arc = FxManager::Provider().colorClearerElectricityArcTemplate->Create(
        Cell(0, 0).Object(), Cell(2, 0).Object(), Match3::ColorUtility::RED);
    // Create has already sent the arc off at its normal speed. That shot is stopped so that the
    // next one runs with a speed of zero.
    arc.StopAllRoutines();
    arc.arcSpeed = 0;
    // Distance divided by a speed of zero would give an endless wait, so the duration has to be 0
    // in this case.
    EXPECT_EQ(arc.GetArcReachDuration(Cell(0, 0).Position(), Cell(2, 0).Position()), 0);

    arc.Shoot(Cell(2, 0).Object());
    StepFrames(2);
    EXPECT_LT(glm::distance(arc.lines.front().line->positions.front(), Cell(2, 0).Position()), 1e-3f);
    // The arc must also finish and switch itself off, not just reach its target.
    EXPECT_TRUE(StepUntil([&] { return !arc.Object().IsActiveSelf(); }));
}

/// `#` for each object that shows, `.` for each that does not.
std::string Shown(const ByCount::Objects& objects) {
    std::string shown;
    for (const Ref<SceneObject>& object : objects) {
        shown += object->IsActiveSelf() ? '#' : '.';
    }
    return shown;
}

/// Which of its sprites a staged obstacle shows.
template <class T>
std::ptrdiff_t Stage(const StagedGraphic<T>& graphic) {
    // The result is an index from 0. A sprite that is not in the list gives the list's size, which
    // matches no expected stage.
    return std::ranges::find(graphic.sprites, graphic.spriteRenderer->sprite) - graphic.sprites.begin();
}

template <class TGraphic>
const TGraphic& GraphicIn(const Match3::GridCell& cell) {
    // The cell must hold an item with a graphic of this type, since the result is dereferenced
    // unchecked.
    return *cell.Item()->GetSceneObject().FindInChildren<TGraphic>();
}

TEST_F(GraphicsTest, EachCountOfAnObstacleHasAPictureOfItsOwn) {
    Play(R"(B4 ST3 EG VA HP CL IS + SA +
            r  y   g  b  p  r  +  + +  +
            y  g   b  p  r  y  g  b p  r)");
    StepFrames();
    const auto& block = GraphicIn<BlockGraphic>(Cell(0, 0));
    const auto& statue = GraphicIn<StoneStatueGraphic>(Cell(1, 0));
    const auto& egg = GraphicIn<EggGraphic>(Cell(2, 0));
    const auto& vase = GraphicIn<VaseGraphic>(Cell(3, 0));
    const auto& pot = GraphicIn<HoneyPotGraphic>(Cell(4, 0));
    const auto& clay = GraphicIn<ClayGraphic>(Cell(5, 0));
    const auto& sculpture = GraphicIn<IceSculptureGraphic>(Cell(6, 0));
    const auto& safe = GraphicIn<SafeGraphic>(Cell(8, 0));

    // Blocks and statues add a layer for each hit that is left; eggs, vases and pots have one picture for each count.
    const struct {
        std::string_view block, statue, egg, vase, pot;
        std::ptrdiff_t stage;
    } kAfterHits[] = {
        {"####", "###", "..#", ".#", ".#", 4}, {"###.", "##.", ".#.", "#.", "#.", 3},
        {"##..", "#..", "#..", "#.", "#.", 2}, {"#...", "#..", "#..", "#.", "#.", 1},
        {"#...", "#..", "#..", "#.", "#.", 0},
    };
    for (int hits = 0; hits < std::ssize(kAfterHits); ++hits) {
        SCOPED_TRACE(fmt::format("after {} hits", hits));
        const auto& expected = kAfterHits[hits];
        EXPECT_EQ(Shown(block.graphics), expected.block);
        EXPECT_EQ(Shown(statue.graphics), expected.statue);
        EXPECT_EQ(Shown(egg.graphics), expected.egg);
        EXPECT_EQ(Shown(vase.graphics), expected.vase);
        EXPECT_EQ(Shown(pot.graphics), expected.pot);
        EXPECT_EQ(Stage(clay), expected.stage);
        EXPECT_EQ(Stage(sculpture), expected.stage);
        EXPECT_EQ(Stage(safe), expected.stage);

        // Each is hit until it has one hit left.
        for (const auto [x, most] : {std::pair(0, 3), {1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 4}, {6, 4}, {8, 4}}) {
            if (hits < most) {
                Hit(x, 0);
            }
        }
        // Gives the graphics time to follow the hits before the next row is compared.
        StepFrames();
    }
}

TEST_F(GraphicsTest, TheBackgroundGoesByDifficultyThenByPalette) {
    using enum LevelData::DifficultyEnum;
    const auto picture = [] { return Ref<Sprite>(Assets::Create<Sprite>()); };
    const Ref<LevelPalette> gems = Assets::Create<LevelPalette>();
    GameBackgroundManager backgrounds;
    backgrounds.defaultBackground = picture();
    // SuperHard is listed but has no picture, so the search must go on to the palette and not stop
    // at the empty entry.
    backgrounds.difficultyBackgroundPairs = {{Hard, picture()}, {SuperHard, nullptr}};
    backgrounds.paletteBackgroundPairs = {{gems, picture()}};

    // Both the difficulty and the palette have a picture here, and the difficulty wins.
    EXPECT_EQ(backgrounds.BackgroundFor({.palette = gems, .difficulty = Hard}),
              backgrounds.difficultyBackgroundPairs[0].background);
    EXPECT_EQ(backgrounds.BackgroundFor({.palette = gems, .difficulty = SuperHard}),
              backgrounds.paletteBackgroundPairs[0].background);
    EXPECT_EQ(backgrounds.BackgroundFor({}), backgrounds.defaultBackground);
}

}  // namespace
