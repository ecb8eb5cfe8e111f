/*
 * Builds the two covers that lie over cells, the leaf and the curtain, and makes them the
 * provider's overlays. A leaf is one picture with a sound and a burst. A curtain is put together
 * from cloth, rail, rope and sign, each made by its own function and stored in the same
 * CurtainGraphic. The later functions hang their parts on objects that the earlier ones stored
 * there, so their order matters.
 */
#include "content/match3/BoardEffects.hpp"
#include "content/match3/EffectLayers.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "content/match3/RopeMaterial.hpp"
#include "content/match3/obstacles/ObstacleParts.hpp"
#include "content/match3/obstacles/Obstacles.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/level/LevelTarget_Dot.hpp"
#include "match3/presentation/obstacles/CurtainGraphic.hpp"
#include "match3/presentation/obstacles/CurtainParticle.hpp"
#include "match3/presentation/obstacles/SingleHitGraphics.hpp"
#include "match3/presentation/rope/Rope.hpp"
#include "match3/presentation/rope/RopeRenderer.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/text/Text.hpp"

using namespace ObstacleParts;

namespace {

// The parts of a curtain, from the back. It hangs in front of the board's outline, which a widened one crosses.
constexpr int kCloth = BoardOrder::kOutline + 10;
// The parts in front are counted from the rail, so they move with it. Above the outline this gives
// cloth 10, rail 11, rope 12, ring 13, sign 14, and 15 for what is written on the sign.
constexpr int kRail = kCloth + 1;
constexpr int kRope = kRail + 1;
constexpr int kRing = kRail + 2;
constexpr int kSign = kRail + 3;
constexpr int kOnSign = kRail + 4;

void BuildLeaf(SceneObject& root) {
    SoundOn(root.Add<Leaf>().Cleared, "leaf");
    auto& graphic = AddGraphic<LeafGraphic>(root, BoardOrder::kOverlays);
    AddSprite(graphic.Object(), "board/covers/leaf");
    graphic.explodeParticleTemplate = BreakEffect(Substances::Foliage());
}

/// A system that emits only when told to, and lets what it emits fall.
ParticleSystem& AddFallingParts(SceneObject& parent, ParticleSprite picture, float size) {
    // World space keeps falling pieces on their own path even if the parent moves or turns
    // meanwhile.
    return AddParticles(parent,
                        {.sprites = {std::move(picture)},
                         .shape = ParticleShape::Cone(90, 70),
                         .lifetime = 0.7f,
                         .speed = {1.5f, 3},
                         .size = size,
                         .spin = {-200, 200},
                         .gravity = 18,
                         .colorOverLifetime = Gradient::FadeOut(0.6f),
                         .space = ParticleSpace::World,
                         .playOnEnable = false},
                        BoardOrder::kEffects);
}

void BuildCurtainBurst(SceneObject& root) {
    const Substance velvet{.name = "Velvet", .pieces = {"fx/debris/cloth"}, .dust = {}, .isLight = true};
    ParticleSettings scraps = FlyingPieces(velvet, 7, 0.25f, 0.55f);
    // This system sits on the root itself, so when the cloth scraps are done, the whole burst is
    // switched off with them.
    scraps.stopAction = ParticleStopAction::Disable;

    auto& burst = root.Add<CurtainParticle>();
    burst.clothParticle = AttachParticles(root, scraps, BoardOrder::kEffects);
    burst.railParticle = AddParticles(root, FlyingPieces(Substances::Brass(), 4, 0.05f, 0.3f), BoardOrder::kEffects);
    burst.railEndParticle = AddFallingParts(root, "board/covers/curtain_ring", 0.25f);
}

// Pooled, as a curtain takes its guides from a template. It has the same picture and order as the
// ring in the middle, so the two look alike.
void BuildRailGuide(SceneObject& root) {
    root.Add<PooledComponent>();
    AttachSprite(root, "board/covers/curtain_ring", kRing);
}

void AddClothAndRail(CurtainGraphic& graphic) {
    SceneObject& corner = graphic.Object().AddChild("Top left");
    graphic.topLeft = corner;
    graphic.center = graphic.Object().AddChild("Center");

    graphic.cloth = AddSprite(corner, "board/covers/curtain_cloth", kCloth);
    // Tiled repeats the cloth's pattern as the curtain grows, where a plain sprite would stretch
    // it.
    graphic.cloth->drawMode = SpriteDrawMode::Tiled;
    graphic.rail = AddSprite(corner, "board/covers/curtain_rail", kRail, {0, -0.07f});
    // Sliced keeps the ends of the rail in shape at any width. Its height is fixed below.
    graphic.rail->drawMode = SpriteDrawMode::Sliced;
    graphic.rail->size.y = 0.2f;
    // The rope and the sign become children of this ring, so it must exist before AddRope and
    // AddSign run.
    graphic.centerRailGuide = AddSprite(graphic.Object(), "board/covers/curtain_ring", kRing).Object();
    graphic.railGuideTemplate = DefineTemplate<PooledComponent>("RailGuide", BuildRailGuide);
}

void AddRope(CurtainGraphic& graphic) {
    SceneObject& object = graphic.centerRailGuide->AddChild("Rope");
    graphic.rope = object.Add<Rope::Rope>();
    // Two nodes 0.125 apart make a rope of a single link.
    graphic.rope->totalNodes = 2;
    graphic.rope->nodeDistance = 0.125f;
    graphic.rope->iterations = 12;
    graphic.rope->damping = 0.985f;

    auto& mesh = object.Add<MeshRenderer>();
    // Between the rail and the ring, so the ring hides the rope's upper end.
    mesh.sortingOrder = kRope;
    mesh.SetSharedMaterial(RopeMaterial());
    object.Add<Rope::RopeRenderer_Mesh>().drawWidth = 0.09f;

    // A change of the count pushes the rope to the right; the opening, in SetUpOpening, pushes it
    // to the left and harder, 0.8 against 0.6.
    graphic.countChangedRopePush = Rope::Push(0.6f, {1, 0});
    graphic.countChangedRopePush.duration = 0.1f;
    graphic.ropeParticle = AddFallingParts(graphic.Object(), "board/covers/curtain_rope", 0.2f);
}

void AddSign(CurtainGraphic& graphic) {
    SceneObject& sign = graphic.centerRailGuide->AddChild("Sign");
    // AddTassel takes the sign from here.
    graphic.ropeEnd = sign;
    graphic.ropeEndRotationSpeed = 120;
    graphic.maxRopeEndRotation = 18;
    AddSprite(sign, "board/covers/curtain_sign", kSign);

    graphic.colorDisplayer = AddSprite(sign, "board/pieces/dot_red", kOnSign, {0, 0.13f});
    graphic.colorDisplayer->Object().SetLocalScale(0.58f);
    // The same 0.58 as the scale of the dot on the sign, so the dot that falls off is as large as
    // the one that hung there.
    graphic.colorDisplayerParticle = AddFallingParts(graphic.Object(), "board/pieces/dot_red", 0.58f);
    // Filled in the order of the colour index, so colorSprites[i] is the dot of colour i.
    for (int color = 0; color < Match3::ColorUtility::kColorCount; ++color) {
        graphic.colorSprites.emplace_back(Sprite::Named(fmt::format("board/pieces/dot_{}", ColorName(color))));
    }

    graphic.countText = AddWorldText(sign, "Count", {0.7f, 0.5f}, /*fontSize=*/30, kOnSign);
    graphic.countText->color = Theme::kCream;
    graphic.countText->Object().SetLocalPosition({0, -0.33f, 0});
    graphic.countTextFadeOutDuration = 0.2f;

    ParticleSettings twinkle = EffectLayers::Sparkles(4, 2.5f);
    twinkle.duration = 0.15f;
    graphic.countChangedParticleTemplate = DefineBoardEffect("CurtainCount", {twinkle});
}

/// On a curtain of one row the sign shrinks and does without its tassel, which would hang over the cells below.
void AddTassel(Curtain& curtain, SceneObject& sign) {
    // A child of the sign, so it moves and turns with it. At the rope's order it stays behind the
    // ring and the sign.
    SceneObject& tassel = AddSprite(sign, "board/covers/curtain_tassel", kRope, {0, -0.58f}).Object();
    // The height is known only once the curtain has found its rectangle. From row 4 to row 4 is
    // one row: scale 0.8 and no tassel. From row 4 to row 5 gives scale 1 and a tassel. Both
    // values are set either way, so nothing of an earlier size remains.
    curtain.RectangleFound.Add(sign, [&sign, &tassel](Curtain& placed) {
        const bool isOneRow = placed.GridCell()->Coordinates().y == placed.EndCell()->Coordinates().y;
        sign.SetLocalScale(isOneRow ? 0.8f : 1);
        tassel.SetActive(!isOneRow);
    });
}

void SetUpOpening(CurtainGraphic& graphic) {
    graphic.openingParticleTemplate = DefineBoardEffect("CurtainOpening", {EffectLayers::Sparkles(12, 5)});
    graphic.openCurtainRopePush = Rope::Push(0.8f, {-1, 0});
    graphic.openCurtainRopePush.duration = 0.12f;
    // The push is uneven along the rope: its factor climbs from 0 to 1 over the length, slowly at
    // first.
    graphic.openCurtainRopePushMultiplierOverLength = AnimationCurve::EaseIn(0, 0, 1, 1);
    graphic.openDelay = 0.1f;
    graphic.openDuration = 0.35f;
    graphic.targetClothWidth = 0.4f;
    graphic.particleTemplate = DefineTemplate<CurtainParticle>("CurtainBurst", BuildCurtainBurst);
}

void BuildCurtain(SceneObject& root) {
    auto& curtain = root.Add<Curtain>();
    // One goal for each colour, since the template does not know yet which colour a curtain will
    // ask for.
    for (const Match3::ColorMask color : Match3::ColorUtility::GetColors(Match3::ColorUtility::kAllColors)) {
        curtain.dotLevelTargets.emplace_back(DotGoal(color));
    }
    curtain.CountChanged.Add(curtain, [](Curtain& changed) {
        // A curtain that is not on a cell stays silent when its count changes. On a cell, going
        // from 2 to 1 plays the counting sound, and reaching 0 plays the opening one.
        if (changed.GridCell()) {
            Sound(changed.Count() > 0 ? "obstacle/curtain_count" : "obstacle/curtain_open").Play();
        }
    });

    auto& graphic = root.AddChild("Graphic").Add<CurtainGraphic>();
    graphic.autoApplyToParent = true;
    // Keep this order: the rope and the sign hang from the ring made here, and AddTassel needs the
    // sign. SetUpOpening relies on none of them.
    AddClothAndRail(graphic);
    AddRope(graphic);
    AddSign(graphic);
    AddTassel(curtain, *graphic.ropeEnd);
    SetUpOpening(graphic);
}

}  // namespace

// Replaces the whole list, unlike AddBlocks, so an overlay added earlier would be lost.
void AddCovers(GridContentProvider& provider) {
    provider.overlayTemplates = {DefineTemplate<Leaf>("Leaf", BuildLeaf),
                                 DefineTemplate<Curtain>("Curtain", BuildCurtain)};
}
