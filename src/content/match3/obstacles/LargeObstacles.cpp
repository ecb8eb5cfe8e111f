/*
 * Assembles the templates of the obstacles whose body is centred on kLargeCenter rather than on
 * the root itself. A builder starts from a bare root, adds the gameplay component, then hangs
 * graphic, body and pictures on it and hands those parts to the graphic's fields, so a part has to
 * exist before it is assigned. The cupboard is split in two: its item template holds no pictures,
 * and its graphic is a separate template made through CupboardGraphicTemplate. AddLargeObstacles
 * appends the item templates to the provider's list.
 */
#include "content/match3/BoardEffects.hpp"
#include "content/match3/BoardGraphics.hpp"
#include "content/match3/EffectLayers.hpp"
#include "content/match3/obstacles/ObstacleParts.hpp"
#include "content/match3/obstacles/Obstacles.hpp"
#include "framework/helpers/AnimationEventListener.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/obstacles/FloorLayers.hpp"
#include "match3/presentation/obstacles/CupboardGraphic.hpp"
#include "match3/presentation/obstacles/DecorBallGraphic.hpp"
#include "match3/presentation/obstacles/StagedGraphics.hpp"
#include "match3/presentation/obstacles/ZapBombGraphic.hpp"
#include "platform/render/Shader.hpp"

using namespace ObstacleParts;

namespace {

// Goes to Flinch as the width of the body it moves; the vase, a small obstacle, calls Flinch
// without it. The zap bomb has its own clips and does not use it.
constexpr float kCellsAcross = 2;

/// For a body whose hit is a clip of its own: the tap moves the body, and the hit what is in it.
SceneObject& AddTappableBody(const Component& graphic) {
    // The tap's animator sits on the body, and the caller puts its hit player on the child
    // returned here. With both on one object, a tap during a hit would have two clips writing to
    // the same transform.
    SceneObject& body = AddBody(graphic, kLargeCenter);
    AddTapWobble(graphic, AddReactions(body));
    return body.AddChild("Pictures");
}

void BuildCupboardGraphic(SceneObject& root) {
    root.Add<SortingGroup>().sortingOrder = BoardOrder::kItems;
    auto& graphic = root.Add<CupboardGraphic>();
    SceneObject& pictures = AddTappableBody(graphic);
    graphic.anim = pictures.Add<ClipPlayer>(Flinch(kCellsAcross));

    AddPart(pictures, "cupboard");
    // Cups are stored row by row, so an index is 4 × row + column: cups[5] is the second cup of
    // the second row, at (0.2, 0.03). Reordering either list changes which cup an index means.
    for (const float y : {-0.76f, 0.03f}) {
        for (const float x : {0.6f, 0.2f, -0.2f, -0.6f}) {
            graphic.cups.emplace_back(AddPart(pictures, "cup", 1, {x, y}).Object());
        }
    }
    for (const float side : {1.0f, -1.0f}) {
        // One picture serves both doors: side 1 gives x = -0.85 unmirrored, side -1 gives x = 0.85
        // with an X scale of -1. So doors[0] is the one at negative x.
        SceneObject& door = AddPart(pictures, "cupboard_door", 2, {-0.85f * side, -0.02f}).Object();
        door.SetLocalScale({side, 1, 1});
        graphic.doors.emplace_back(door);
    }
}

void BuildCupboard(SceneObject& root) {
    root.Add<Cupboard>();
    root.Add<CupboardGraphicManager>().gridContentGraphicProvider = GraphicProvider();
}

void BuildDecorBall(SceneObject& root) {
    root.Add<DecorBall>();
    root.Add<RecentGridAttackerFilter>();
    auto& graphic = AddGraphic<DecorBallGraphic>(root);
    SceneObject& pictures = AddTappableBody(graphic);
    graphic.anim = pictures.Add<ClipPlayer>(Flinch(kCellsAcross));

    AddPart(pictures, "decor_ball");
    // The explicit auto& is needed: without it the lambda would return a copy of the renderer, and
    // the graphic would not hold the part that hangs on the body. The arguments are corner signs,
    // so (-1, 1) lands at (-0.36, 0.36).
    const auto addSlot = [&](float x, float y) -> auto& {
        return AddPart(pictures, "decor_slot_red", 1, Vector2(x, y) * 0.36f);
    };
    graphic.graphics = {addSlot(-1, 1), addSlot(1, 1), addSlot(-1, -1), addSlot(1, -1)};
    // Both lists grow by one entry per pass, which keeps a color's slot picture and its burst at
    // the same index, the color's own number.
    for (int color = 0; color < Match3::ColorUtility::kColorCount; ++color) {
        graphic.sprites.emplace_back(Sprite::Named(fmt::format("board/obstacles/decor_slot_{}", ColorName(color))));
        graphic.colorClearedParticleTemplates.emplace_back(BreakEffect(Substances::Enamel(color)));
    }
    // This burst carries the offset to the middle in its own shape, unlike the per-color ones
    // above, which are defined without an offset.
    graphic.clearedParticleTemplate = LargeBreakEffect(Substances::Glaze(), kLargeCenter);
}

void BuildIceSculpture(SceneObject& root) {
    auto& sculpture = root.Add<IceSculpture>();
    sculpture.iceTemplate = IceTemplate();
    sculpture.iceMoveCurve = AnimationCurve::EaseOut(0, 0, 1, 1);
    sculpture.iceMoveDuration = 0.35f;
    root.Add<RecentGridAttackerFilter>();

    auto& graphic = AddGraphic<IceSculptureGraphic>(root);
    SceneObject& body = AddBody(graphic, kLargeCenter);
    graphic.spriteRenderer = AddPart(body, "ice_sculpture_5");
    graphic.sprites = StageSprites("ice_sculpture", IceSculpture::MAX_COUNT);
    graphic.explodeParticleTemplates = LargeHitEffects(Substances::Frost(), IceSculpture::MAX_COUNT);
    graphic.anim = body.Add<ClipPlayer>(Flinch(kCellsAcross));
    // LargeHitEffects gives its bursts no offset, so the point handed over must itself be the
    // middle. The body is, since it was added at kLargeCenter; the root would put the bursts off
    // to one side.
    graphic.effectPoint = body;
}

void BuildSafe(SceneObject& root) {
    root.Add<Safe>();
    root.Add<RecentGridAttackerFilter>();
    auto& graphic = AddGraphic<SafeGraphic>(root);
    SceneObject& body = AddBody(graphic, kLargeCenter);
    graphic.spriteRenderer = AddPart(body, "safe_5");
    graphic.sprites = StageSprites("safe", Safe::MAX_COUNT);
    // Slot 0 of the table holds the opening sound and the remaining slots the hit sound, the same
    // layout as the particle table below.
    graphic.sfxs = HitSounds("obstacle/safe_hit", "obstacle/safe_open", Safe::MAX_COUNT);
    graphic.explodeParticleTemplates = LargeHitEffects(Substances::Steel(), Safe::MAX_COUNT);
    graphic.explodeParticlePosition = body;
    graphic.explodeAnimation = body.Add<ClipPlayer>(Flinch(kCellsAcross));
}

// Adds one battery with its foot at the given point. Its picture is sliced, so a change of height
// leaves the end caps undistorted.
ZapBombBatteryGraphic& AddBattery(SceneObject& body, int color, Vector2 foot) {
    SpriteRenderer& charge = AddPart(body, fmt::format("zap_battery_{}", ColorName(color)), 1, foot);
    charge.drawMode = SpriteDrawMode::Sliced;
    charge.size = {0.15f, 0.58f};

    auto& battery = charge.Object().Add<ZapBombBatteryGraphic>();
    battery.spriteRenderer = charge;
    // Read back from the renderer, so the size has to be set first; a new size above then needs no
    // second edit here.
    battery.startHeight = charge.size.y;
    battery.duration = 0.3f;
    battery.curve = AnimationCurve::EaseOut(0, 0, 1, 1);
    return battery;
}

void AddTimer(ZapBombGraphic& graphic, SceneObject& body) {
    // Fill and hand are children of the dial, so scaling the dial, up to 1.2 and back to 1 by the
    // curve below, takes them along. Orders 2, 3 and 4 stack dial, fill and hand.
    SceneObject& timer = AddPart(body, "zap_dial", 2).Object();
    graphic.timer = timer;
    graphic.timerScaleCurve = {{0, 1}, {0.35f, 1.2f}, {1, 1}};
    graphic.timerFillRenderer = AddPart(timer, "zap_fill", 3);
    graphic.timerFillRenderer->SetSharedMaterial(
        Assets::Define<Material>("ZapTimer", [](Material& fill) { fill.shader = &Shaders::kRadialClip; }));
    graphic.timerHand = AddPart(timer, "zap_hand", 4).Object();
    // A full turn, ending in the pose it began in. It works only as an angle that is run through:
    // as an orientation, -360 is the same as 0.
    graphic.timerHandFinishEuler = {0, 0, -360};
    graphic.timerHandDuration = 0.3f;
    graphic.timerHandCurve = AnimationCurve::EaseOut(0, 0, 1, 1);
}

PooledParticleSystem& ZapBlastEffect() {
    constexpr Color kElectric = Color::Hex(0x9CE8FF);
    // As wide and as quick as the circle of hits.
    const ParticleSettings wave = {.sprites = {"fx/shockwave"},
                                   .additive = true,
                                   .bursts = {{1}},
                                   .lifetime = 0.6f,
                                   .size = 26,
                                   .color = kElectric,
                                   .sizeOverLifetime = AnimationCurve::Linear(0, 0.04f, 1, 1),
                                   .colorOverLifetime = Gradient::FadeOut(0.4f)};
    const ParticleSettings flash = EffectLayers::Flash(8, 0.35f, kElectric);
    // The bolts point along their flight. Speed times lifetime gives a reach from 10 × 0.3 = 3 to
    // 18 × 0.5 = 9 units, which stays within the wave's final width of 26.
    const ParticleSettings bolts = {.sprites = {"fx/bolt"},
                                    .bursts = {{14}},
                                    .shape = ParticleShape::Ring(0.8f),
                                    .lifetime = {0.3f, 0.5f},
                                    .speed = {10, 18},
                                    .size = {0.9f, 1.6f},
                                    .color = {kElectric, Theme::kSunlight},
                                    .colorOverLifetime = Gradient::FadeOut(0.5f),
                                    .alignToVelocity = true};
    return DefineBoardEffect("ZapBlast", {wave, FlyingPieces(Substances::Steel(), 16, 0.75f, 0.6f), flash, bolts});
}

void BuildZapBomb(SceneObject& root) {
    auto& bomb = root.Add<ZapBomb>();
    root.Add<RecentGridAttackerFilter>();
    auto& graphic = AddGraphic<ZapBombGraphic>(root);
    SceneObject& body = AddBody(graphic, kLargeCenter);
    AddPart(body, "zap_bomb");
    // Even groups go left and odd ones right, the first two at y = 0.17 and later ones at -0.77.
    // Group 2 thus gets (-0.75, -0.77) and (-0.52, -0.77), outer battery first. The layout has
    // room for four groups; a fifth would land on top of group 2.
    for (int color = 0; color < ZapBomb::COLOR_GROUP_COUNT; ++color) {
        const float side = color % 2 == 0 ? -1 : 1;
        const float y = color < 2 ? 0.17f : -0.77f;
        graphic.colorGroupGraphics[color] = {AddBattery(body, color, {0.75f * side, y}),
                                             AddBattery(body, color, {0.52f * side, y})};
    }
    AddTimer(graphic, body);

    // Shared by the scale and the shake so that both finish together. The listener is called at
    // the end of that clip, so a longer wind-up also delays whatever waits for its event.
    constexpr float kWindUp = 0.6f;
    auto& listener = body.Add<AnimationEventListener>();
    auto& animator = body.Add<Animator>();
    // An empty clip to rest in until the trigger arrives.
    animator.Add(Clip("Idle"));
    animator
        .Add(Clip("Apply")
                 .ScaleBy({{0, 1}, {0.15f, 0.92f}, {kWindUp, 1.25f, Ease::In}})
                 .RotateBy(Keys::Shake(6, kWindUp, 10))
                 .AtEnd(listener, &AnimationEventListener::DefaultEventHandler))
        .OnTrigger();
    graphic.applyAnimator = animator;
    // Has to match the clip's name above, as OnTrigger is given no other.
    graphic.applyParameter = "Apply";
    graphic.applyAnimationEventListener = listener;
    graphic.applyParticleTemplate = ZapBlastEffect();
    AddOnTop(graphic);
    // The two handlers form a pair: Cleared raises the bomb above the board for its blast, and
    // Initialized takes that back.
    bomb.Initialized.Add(bomb, &ZapBomb::SetOnTop, false);
    bomb.Cleared.Add(bomb, &ZapBomb::SetOnTop, true);
    SoundOn(bomb.ColorGroupCleared, "zap_charge");
    // Hangs on the clip's end event and not on Cleared, so the sound comes after the wind-up.
    SoundOn(listener.defaultEvent, "zap_blast");
}

}  // namespace

CupboardGraphic& CupboardGraphicTemplate() {
    return DefineTemplate<CupboardGraphic>("CupboardGraphic", BuildCupboardGraphic);
}

void AddLargeObstacles(GridContentProvider& provider) {
    provider.itemTemplates.insert(provider.itemTemplates.end(),
                                  {
                                      DefineTemplate<Cupboard>("Cupboard", BuildCupboard),
                                      DefineTemplate<DecorBall>("DecorBall", BuildDecorBall),
                                      DefineTemplate<IceSculpture>("IceSculpture", BuildIceSculpture),
                                      DefineTemplate<Safe>("Safe", BuildSafe),
                                      DefineTemplate<ZapBomb>("ZapBomb", BuildZapBomb),
                                  });
}
