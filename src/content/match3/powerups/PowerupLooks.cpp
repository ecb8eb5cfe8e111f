/*
 * Builds the pictures of the powerups as they lie on the board: rockets for rows and columns, a
 * bomb, an orb and a pinwheel. Each builder adds its graphic component, then the common look with
 * its entrances and its resting and firing loops, and last its own extras. From then on components
 * steer the animator by name, through the triggers \"Born\" and \"Present\" and the flags
 * \"Applying\" and \"Detonating\". A name therefore has to be spelled alike in the clip and in the
 * component that sets it.
 */
#include "content/match3/powerups/PowerupLooks.hpp"

#include "content/match3/BoardGraphics.hpp"
#include "content/match3/EffectLayers.hpp"
#include "match3/presentation/graphics/FlyingItemShadowManager.hpp"
#include "match3/presentation/graphics/GridItemGraphicOnTopManager.hpp"
#include "match3/presentation/powerups/PowerupApplyingFollowers.hpp"
#include "match3/presentation/powerups/PowerupCreationAnimators.hpp"
#include "match3/presentation/powerups/PowerupGraphics.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/TrailRenderer.hpp"
#include "platform/scene/Templates.hpp"

using namespace EffectLayers;

namespace {

// The animator's layers above that of the bounces.
constexpr int kMotionLayer = 1;
// With a layer of its own the detonation can play while \"Firing\" still loops on the layer below.
constexpr int kDetonationLayer = 2;

constexpr Color kEmber = Color::Hex(0xFF8A1E);

// Prepares two ways to appear: made from a match, or present from the start. Each pairs a clip
// that waits for a trigger with a component that is given the name of that trigger. Both clips
// lead back to \"Idle\", which is not added here and so has to come with the loose item's look.
void AddEntrances(SceneObject& root, const LooseItemLook& look) {
    look.animator
        .Add(Clip("Born").On(look.picture).ScaleBy({{0, 0.5f}, {0.12f, 1.4f, Ease::Out}, {0.5f, 1, Ease::OutElastic}}))
        .OnTrigger()
        .Then("Idle");
    auto& born = root.Add<PowerupItemGraphicCreatedFromMatchAnimator_AnimatorTrigger>();
    born.animator = look.animator;
    born.trigger = "Born";

    // Joins the bounce of \"Born\": the cream highlight is strongest at the start and has faded
    // after 0.3 seconds.
    auto& flash = root.Add<PowerupItemGraphicCreatedFromMatchAnimator_FakeHighlight>();
    flash.spriteRenderer = look.picture;
    flash.color = Theme::kCream;
    flash.duration = 0.3f;
    flash.curve = AnimationCurve::EaseInOut(0, 1, 1, 0);

    // This one scales the whole body up from nothing, whereas \"Born\" scales only the picture and
    // starts at half its size.
    look.animator.Add(Clip("Present").On(look.body).ScaleBy(Keys::Ramp(0, 1, 0.3f, Ease::OutBack)))
        .OnTrigger()
        .Then("Idle");
    auto& presented = root.Add<PowerupItemGraphicCreatedAsStartPowerupAnimator_AnimatorTrigger>();
    presented.animator = look.animator;
    presented.trigger = "Present";
}

/// `resting` and `firing` are looped on the picture; the second also while a combo carries the powerup.
LooseItemLook AttachPowerupLook(SceneObject& root, std::string_view sprite, const Clip& resting, const Clip& firing) {
    const LooseItemLook look = AttachLooseItemLook(root, sprite);
    AddEntrances(root, look);
    root.Add<PowerupItemMaskInteractionManager>();

    // The clips passed in name no target of their own, so the picture chosen before Insert is what
    // they move. \"Resting\" has no condition and shares its layer with \"Firing\", so the powerup
    // either rests or fires, never both.
    look.animator.Add(Clip("Resting").On(look.picture).Insert(0, resting).Loop(), kMotionLayer);
    look.animator.Add(Clip("Firing").On(look.picture).Insert(0, firing).Loop(), kMotionLayer).While("Applying");
    // Sets the flag that \"Firing\" waits for. If the parameter were named differently, the
    // powerup would go on resting while it is applied.
    auto& applying = root.Add<PowerupItemGraphicApplyingAnimator_AnimatorBool>();
    applying.animator = look.animator;
    applying.parameter = "Applying";
    return look;
}

// All powerups but the orb get this component. Only the pinwheel asks for a shadow each time it is
// applied; rockets and bombs leave that off.
void CastShadow(SceneObject& root, bool wheneverItFires) {
    auto& shadow = root.Add<FlyingItemShadowManager>();
    shadow.shadowTemplate = RoundShadowTemplate();
    shadow.createOnApply = wheneverItFires;
    shadow.sizeIncreaseRatio = 0.6f;
    shadow.distanceIncreaseRatio = 1.5f;
}

// A full turn at an even speed ends where it started, so it can be looped without a visible seam.
Clip Turning(float secondsPerTurn) {
    return Clip().Rotation(Keys::Ramp(0, -360, secondsPerTurn, Ease::Linear));
}

/// A half of the rocket, which points and flies up from `angle`.
SceneObject& AddRocketHalf(LineClearerGraphic& graphic, float angle) {
    SceneObject& half = graphic.Object().AddChild("Half");
    // Picture, streak and particles are all laid out for flying up and are turned together here:
    // -90 points the half to the right, 90 to the left.
    half.SetLocalAngle(angle);
    AddSprite(half, "board/powerups/rocket_half", 3).Object().SetLocalScale(1.3f);

    auto& streak = half.Add<TrailRenderer>();
    streak.sprite = Sprite::Named("fx/beam");
    streak.SetSharedMaterial(Material::Additive());
    streak.time = 0.22f;
    streak.startWidth = 1.1f;
    streak.endWidth = 0.3f;
    streak.startColor = Theme::kGold;
    streak.endColor = kEmber.WithAlpha(0);

    // Smoke is emitted by distance, so the puffs lie equally close at any speed of the half. World
    // space leaves them behind along its path instead of carrying them with it.
    ParticleSettings smoke = {.sprites = {"fx/smoke_1", "fx/smoke_2"},
                              .looping = true,
                              .rateOverDistance = 3.5f,
                              .shape = ParticleShape::Circle(0.15f),
                              .lifetime = {0.25f, 0.4f},
                              .speed = {0.2f, 0.8f},
                              .size = {0.4f, 0.65f},
                              .rotation = {0, 360},
                              .sizeOverLifetime = AnimationCurve{{0, 0.4f}, {0.3f, 1}, {1, 0}},
                              .colorOverLifetime = Gradient{{0, kEmber}, {0.15f, Theme::kGold}, {0.4f, Color::White()}},
                              .space = ParticleSpace::World};
    ParticleSettings sparks = Stardust(2.5f, 0.45f);
    sparks.looping = true;
    sparks.speed = {1, 3};
    // The graphic keeps a list of these systems. With two for each half, a finished rocket has
    // four trails.
    graphic.trails.emplace_back(AddParticles(half, std::move(smoke), 1));
    graphic.trails.emplace_back(AddParticles(half, std::move(sparks), 2));
    return half;
}

void BuildRocket(SceneObject& root, BiDirectionEnum direction) {
    const bool isVertical = direction == BiDirectionEnum::Vertical;
    // The graphic has to exist before the halves, since AddRocketHalf hangs them on its object and
    // adds to its trails.
    auto& graphic = root.Add<LineClearerGraphic>();
    const Keyframes<> nudge = Keys::Wave(0.025f, 1.4f);
    // At rest the rocket twitches along the line that it will clear, up and down for a column or
    // sideways for a row. When it fires, it shakes by a small angle instead.
    const LooseItemLook look = AttachPowerupLook(
        root, isVertical ? "board/powerups/rocket_vertical" : "board/powerups/rocket_horizontal",
        isVertical ? Clip().MoveByY(nudge) : Clip().MoveByX(nudge), Clip().RotateBy(Keys::Wave(5, 0.12f)));
    CastShadow(root, /*wheneverItFires=*/false);
    // The two angles are always 180 degrees apart, so the halves fly away from each other: up and
    // down for a column, right and left for a row.
    graphic.firstPart = AddRocketHalf(graphic, isVertical ? 0 : -90);
    graphic.secondPart = AddRocketHalf(graphic, isVertical ? 180 : 90);

    // The halves are built next to the whole picture and nothing in this builder switches them
    // off. The component is given all three parts to manage.
    auto& parts = root.Add<LineClearerGraphic_ThreePartManager>();
    parts.defaultPart = look.body;
    parts.firstPart = graphic.firstPart;
    parts.secondPart = graphic.secondPart;
}

void BuildBomb(SceneObject& root) {
    auto& graphic = root.Add<AreaClearerGraphic>();
    const LooseItemLook look = AttachPowerupLook(root, "board/powerups/bomb", Clip().RotateBy(Keys::Wave(4, 1.8f)),
                                                 Clip().RotateBy(Keys::Wave(7, 0.1f)));
    CastShadow(root, /*wheneverItFires=*/false);
    // The sparks hang from the picture, not from the root, so they follow its wobble and its
    // swelling.
    graphic.ps = AddFuseSparks(look.picture.Object(), 1);

    // Only a bomb that really fires goes off: one that a combo carries must stay whole.
    look.animator.Add(Clip("Whole"), kDetonationLayer);
    // The picture grows to 1.7 times its size while the fuse burns, holds that for 0.03 seconds
    // and is gone in one step. Until \"Detonating\" is set, the layer stays in the empty clip
    // \"Whole\", which moves nothing.
    const Keyframes<> swell = {{0, 1}, {kBombFuseSeconds, 1.7f, Ease::Out}, {kBombFuseSeconds + 0.03f, 0, Ease::Step}};
    look.animator.Add(Clip("Detonate").On(look.picture).ScaleBy(swell), kDetonationLayer).While("Detonating");
    auto& fired = root.Add<PowerupOnApplyEvent>();
    fired.ApplyEvent.Add(look.animator,
                         [&animator = look.animator](bool isOn) { animator.SetBool("Detonating", isOn); });
    // Gets the same event as the animator, so the bomb rises to the top as it starts to swell. The
    // manager is looked up on the root, which is why the event is wired only after the look has
    // been attached.
    fired.ApplyEvent.Add(root.Get<GridItemGraphicOnTopManager>(), &GridItemGraphicOnTopManager::SetOnTop);
}

void BuildOrb(SceneObject& root) {
    root.Add<ColorClearerGraphic>();
    // The orb turns 40 degrees a second at rest and 720 when it fires. The pulse is given the same
    // 0.5 seconds as the turn, so that both start over together.
    const LooseItemLook look = AttachPowerupLook(root, "board/powerups/orb", Turning(9),
                                                 Turning(0.5f).ScaleBy(Keys::Pulse(1.3f, 1.45f, 0.5f)));
    AddParticles(look.picture.Object(),
                 {.sprites = {"fx/sparkle"},
                  .looping = true,
                  .rate = 2.5f,
                  .shape = ParticleShape::Ring(0.33f),
                  .lifetime = 0.55f,
                  .size = {0.22f, 0.36f},
                  .sizeOverLifetime = AnimationCurve{{0, 0}, {0.4f, 1}, {1, 0}}},
                 1);
}

void BuildPinwheel(SceneObject& root) {
    root.Add<FlyingClearerGraphic>();
    // Still for 1.2 seconds, then half a turn until 2.6. The loop jumps from -180 back to 0, which
    // goes unnoticed only with a picture that looks the same after half a turn.
    const Clip breeze = Clip().Rotation({{1.2f, 0}, {2.6f, -180}});
    // The blurred sprite is made further down, after this clip has been added, so it is addressed
    // by name instead of by reference. The name has to match the last part of the sprite's path.
    const Clip whirl = Turning(0.28f).On("pinwheel_spinning").Active({{0, true}});
    const LooseItemLook look = AttachPowerupLook(root, "board/powerups/pinwheel", breeze, whirl);
    CastShadow(root, /*wheneverItFires=*/true);

    SceneObject& blur = AddSprite(look.picture.Object(), "board/powerups/pinwheel_spinning", 1).Object();
    ParticleSettings wake = Stardust(5, 0.32f);
    wake.looping = true;
    wake.lifetime = {0.3f, 0.5f};
    // The wake belongs to the blur and not to the picture, so it is switched on and off along with
    // it.
    AddParticles(blur, std::move(wake), -3);
    // Hidden until the firing clip activates it; otherwise a resting pinwheel would show the blur
    // and its wake.
    blur.SetActive(false);
}

}  // namespace

// Shared by the bomb on the board and the one in the combo of two bombs. `order` is left to the
// caller, because each ranks its layers differently.
ParticleSystem& AddFuseSparks(SceneObject& bomb, int order) {
    constexpr Vector3 kFuseTip{0.36f, 0.36f, 0};
    ParticleSystem& sparks = AddParticles(bomb,
                                          {.sprites = {"fx/sparkle"},
                                           .looping = true,
                                           .rate = 16,
                                           .lifetime = {0.2f, 0.35f},
                                           .speed = {0.3f, 0.8f},
                                           .size = {0.1f, 0.2f},
                                           .color = {Theme::kSunlight, kEmber},
                                           .sizeOverLifetime = AnimationCurve::EaseIn(0, 1, 1, 0)},
                                          order);
    // The position is local to the bomb, so the sparks stay on the fuse however the bomb is turned
    // or scaled. With another bomb picture, kFuseTip would have to be measured again.
    sparks.Object().SetLocalPosition(kFuseTip);
    return sparks;
}

// Both rockets come from one builder and have the same graphic type. The lambdas only fix the
// direction, and each gets a template name of its own to tell the two apart.
void FillPowerupGraphics(GridContentGraphicProvider& provider) {
    provider.horizontalLineClearerGraphicTemplate = DefineTemplate<LineClearerGraphic>(
        "RowRocketGraphic", [](SceneObject& root) { BuildRocket(root, BiDirectionEnum::Horizontal); });
    provider.verticalLineClearerGraphicTemplate = DefineTemplate<LineClearerGraphic>(
        "ColumnRocketGraphic", [](SceneObject& root) { BuildRocket(root, BiDirectionEnum::Vertical); });
    provider.areaClearerGraphicTemplate = DefineTemplate<AreaClearerGraphic>("BombGraphic", BuildBomb);
    provider.colorClearerGraphicTemplate = DefineTemplate<ColorClearerGraphic>("OrbGraphic", BuildOrb);
    provider.flyingClearerGraphicTemplate = DefineTemplate<FlyingClearerGraphic>("PinwheelGraphic", BuildPinwheel);
}
