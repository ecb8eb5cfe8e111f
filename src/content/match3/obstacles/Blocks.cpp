/*
 * Builds the templates of the obstacles that fill a cell as a block, and adds them to the
 * provider's items. A builder puts the component with the rules on the root and a graphic beneath
 * it, then gives the graphic its pictures, effects and sounds, and ties reactions to hits and
 * taps. Where an obstacle wears down in layers, one constant sizes all its lists, so that they
 * stay equally long.
 */
#include "content/match3/RegionRims.hpp"
#include "content/match3/obstacles/ObstacleParts.hpp"
#include "content/match3/obstacles/Obstacles.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/presentation/obstacles/LayeredBlockGraphics.hpp"
#include "match3/presentation/obstacles/ShelfGraphic.hpp"
#include "match3/presentation/obstacles/StagedGraphics.hpp"
#include "platform/particles/ParticleSystem.hpp"

using namespace ObstacleParts;

namespace {

// Shared by the crate and the colour blocks: it counts both the pictures and the hit effects, so
// raising it calls for more pictures of both.
constexpr int kBlockLayers = 4;
// Counts the statue's pictures, effects and sounds alike.
constexpr int kStatueLayers = 3;
/// Over a region's body and its rim.
constexpr int kOverRim = 5;

void BuildBlock(SceneObject& root) {
    auto& block = root.Add<Block>();
    auto& graphic = AddGraphic<BlockGraphic>(root);
    SceneObject& body = AddBody(graphic);
    graphic.graphics = AddStages(body, "crate", kBlockLayers);
    graphic.explodeParticleTemplates = HitEffects(Substances::Wood(), kBlockLayers);
    // The last of the four effects is swapped for steel chips: entries 0 to 2 stay wood and entry
    // 3 is steel. This has to follow the line above, which fills the list.
    graphic.explodeParticleTemplates.back() = ChipEffect(Substances::Steel());

    // One animator serves both the flinch from a hit and the wobble from a tap.
    Animator& animator = AddReactions(body);
    FlinchOn(block.Exploded, animator);
    AddTapWobble(graphic, animator);
}

void BuildColorBlock(SceneObject& root) {
    auto& block = root.Add<ColorBlock>();
    auto& graphic = AddGraphic<ColorBlockGraphic>(root);
    SceneObject& body = AddBody(graphic);
    // Entries are added in the order of the colour index, so colorGraphics[2] belongs to colour 2.
    // Each holds four stages and four effects, and the stages of all colours share one body.
    for (int color = 0; color < Match3::ColorUtility::kColorCount; ++color) {
        graphic.colorGraphics.push_back({AddStages(body, fmt::format("color_block_{}", ColorName(color)), kBlockLayers),
                                         HitEffects(Substances::Enamel(color), kBlockLayers)});
    }

    Animator& animator = AddReactions(body);
    FlinchOn(block.Exploded, animator);
    AddTapWobble(graphic, animator);
}

void BuildStoneStatue(SceneObject& root) {
    root.Add<StoneStatue>();
    auto& graphic = AddGraphic<StoneStatueGraphic>(root);
    SceneObject& body = AddBody(graphic);
    graphic.graphics = AddStages(body, "statue", kStatueLayers);
    graphic.explodeParticleTemplates = HitEffects(Substances::Stone(), kStatueLayers);
    graphic.hit_sfx = HitSounds("obstacle/stone_hit", "obstacle/stone_break", kStatueLayers);

    // The graphic is given the animator and the names of its parameters, where the crate has its
    // reactions tied on by FlinchOn and AddTapWobble. The two names must match those in the
    // animator.
    graphic.animator = AddReactions(body);
    AddWobble(*graphic.animator);
    graphic.clickedParameter = "Clicked";
    graphic.hitParameter = "Hit";
}

/// Crumbs that trickle from a clay which is about to give way.
ParticleSettings Crumbs(float perSecond) {
    return {.sprites = {"fx/debris/chunk_clay"},
            .looping = true,
            .rate = perSecond,
            .shape = ParticleShape::Box({0.7f, 0.5f}),
            .lifetime = 0.45f,
            .size = {0.08f, 0.15f},
            .spin = {-200, 200},
            .gravity = 4,
            .colorOverLifetime = Gradient::FadeOut(0.6f),
            .playOnEnable = false};
}

void BuildClay(SceneObject& root) {
    root.Add<Clay>().propagationDelay = 0.08f;
    auto& graphic = AddGraphic<ClayGraphic>(root);
    graphic.spriteRenderer = AddPart(graphic.Object(), "clay_5");
    // Clay::COUNT sizes the pictures here and the sounds and effects below, so the three lists
    // keep the same length.
    graphic.sprites = StageSprites("clay", Clay::COUNT);
    // The rim is built around the body's renderer, so the body has to come first.
    AddClayRim(graphic.Object(), *graphic.spriteRenderer);

    // Two emitters that differ only in their rate, 3 and 1 a second. Their order in the list
    // matters, and neither starts by itself, as Crumbs turns playOnEnable off.
    graphic.particles = {AddParticles(graphic.Object(), Crumbs(3), kOverRim),
                         AddParticles(graphic.Object(), Crumbs(1), kOverRim)};
    graphic.SFXs = HitSounds("obstacle/clay_hit", "obstacle/clay_break", Clay::COUNT);
    graphic.explodeParticleTemplates = HitEffects(Substances::BakedClay(), Clay::COUNT);
    // It only swells: a turn would open gaps in its region.
    graphic.anim = graphic.Object().Add<ClipPlayer>(Clip("Hit").ScaleBy(Keys::Pulse(1, 1.1f, 0.18f)));
}

void BuildShelf(SceneObject& root) {
    auto& shelf = root.Add<Shelf>();
    auto& graphic = AddGraphic<ShelfGraphic>(root);
    // The rattle goes on the object that AddShelfRim returns, and the balloon is a separate child
    // of the graphic, so the balloon can tremble while the frame stands still.
    SceneObject& frame = AddShelfRim(graphic.Object(), AddPart(graphic.Object(), "shelf"));
    graphic.borderAnim = frame.Add<ClipPlayer>(Clip("Rattle").MoveByY(Keys::Shake(0.025f, 0.25f)));

    SceneObject& balloon = AddPart(graphic.Object(), "balloon", kOverRim).Object();
    balloon.SetLocalScale(0.9f);
    graphic.balloon = balloon;
    graphic.baloonAnim = balloon.Add<ClipPlayer>(Clip("Tremble").RotateBy(Keys::Shake(12, 0.5f)));

    // Two events are told apart: Cleared pops a balloon, with rubber scraps, and GroupCleared
    // breaks the shelf, with wood.
    graphic.clearedParticleTemplate = BreakEffect(Substances::Rubber());
    graphic.groupClearedParticleTemplate = BreakEffect(Substances::Wood());
    SoundOn(shelf.Cleared, "balloon_pop");
    SoundOn(shelf.GroupCleared, "box_break");
}

}  // namespace

// Appends to the items, so templates that others have put there stay.
void AddBlocks(GridContentProvider& provider) {
    provider.itemTemplates.insert(provider.itemTemplates.end(),
                                  {
                                      DefineTemplate<Block>("Block", BuildBlock),
                                      DefineTemplate<ColorBlock>("ColorBlock", BuildColorBlock),
                                      DefineTemplate<StoneStatue>("StoneStatue", BuildStoneStatue),
                                      DefineTemplate<Clay>("Clay", BuildClay),
                                      DefineTemplate<Shelf>("Shelf", BuildShelf),
                                  });
}
