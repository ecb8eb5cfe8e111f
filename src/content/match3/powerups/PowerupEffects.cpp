/*
 * Fills the provider with what is heard, felt and seen when powerups and boosters act, and defines
 * the templates for the hint and the sorting of a match. The work is split into groups, one of
 * which lives with the combo effects. Bombs have fixed colours, while the orb's effects and arc
 * carry a table of light piece colours and gold as the default, so that one template serves pieces
 * of any colour. In such an effect the layers to be tinted have to come first in the list, because
 * they are picked by count.
 */
#include "content/match3/powerups/PowerupEffects.hpp"

#include "content/framework/Sounds.hpp"
#include "content/framework/Vibrations.hpp"
#include "content/match3/BoardEffects.hpp"
#include "content/match3/BoardOrder.hpp"
#include "content/match3/EffectLayers.hpp"
#include "content/match3/powerups/ComboEffects.hpp"
#include "match3/engine/kinds/ColorUtility.hpp"
#include "match3/presentation/powerups/ElectricityController.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Material.hpp"
#include "platform/scene/Templates.hpp"

using namespace EffectLayers;

namespace {

constexpr Color kSmoke = Color::Hex(0x8E7F96);
/// Behind the orb, which is on top while it fires.
constexpr int kAuraOrder = BoardOrder::kOnTop - 8;
// The arc's particles take the two orders above this one, up to kOnTop - 2, so the whole arc lies
// over the aura and still under the orb.
constexpr int kArcOrder = BoardOrder::kOnTop - 4;

/// The colours of the pieces, lightened so that they read as light on the dark board.
std::vector<PSColorData> PieceLights() {
    std::vector<PSColorData> lights;
    // One index reads both tables, so kPieceColors needs at least kColorCount entries, in the same
    // order as the colours of ColorUtility.
    for (int index = 0; index < Match3::ColorUtility::kColorCount; ++index) {
        // A quarter of the way to white: a channel of 0.2 becomes 0.4, and one that is already 1
        // stays as it is.
        lights.push_back(
            {Match3::ColorUtility::GetColor(index), Math::Lerp(kPieceColors[index], Color::White(), 0.25f)});
    }
    return lights;
}

/// An effect whose first `tintedLayers` take the colour of the pieces that an orb is after.
PooledParticleSystem& DefineOrbEffect(std::string_view name, std::vector<ParticleSettings> layers,
                                      std::size_t tintedLayers, int order = BoardOrder::kEffects) {
    // The builder captures copies of the layers, the count and the order, so it does not depend on
    // the arguments of this call staying alive.
    return DefineTemplate<PooledParticleSystem>(name, [=](SceneObject& root) {
        AttachBoardEffect(root, layers, order);
        auto& changer = root.Add<ColorClearerParticleColorChanger>();
        changer.colorData = PieceLights();
        changer.DefaultColor = Theme::kGold;
        const std::vector<ParticleSystem*> systems = root.FindAllInChildren<ParticleSystem>();
        // This relies on the systems being found in the order in which the layers were attached.
        // `tintedLayers` must not be greater than the number of layers, or the range would run
        // past the end.
        changer.targetParticles.assign(systems.begin(), systems.begin() + static_cast<std::ptrdiff_t>(tintedLayers));
    });
}

/// Plays a one-off layer over and over.
ParticleSettings Repeated(ParticleSettings layer, float seconds) {
    layer.looping = true;
    // The duration becomes the time between two plays: 0.2 starts the layer five times a second.
    // The layer came in by value, so the caller's own settings stay a one-off.
    layer.duration = seconds;
    return layer;
}

LineRenderer& AddStrand(ElectricityController& arc, float width, float jitter) {
    auto& line = arc.Object().AddChild("Strand").Add<LineRenderer>();
    line.sprite = Sprite::Named("fx/beam");
    line.sortingOrder = kArcOrder;
    line.SetWidth(width);
    // Every strand is listed here together with its jitter. The line is also returned, so that the
    // caller can choose which strands become target lines as well.
    arc.lines.push_back({line, jitter});
    return line;
}

void BuildArc(SceneObject& root) {
    auto& arc = root.Add<ElectricityController>();
    arc.percision = 12;
    arc.arcSpeed = 26;
    arc.arcDuration = 0.2f;
    arc.reachCurve = AnimationCurve::Linear(0, 0, 1, 1);
    // The noise is 0 at both ends of the curve and full from 0.2 to 0.8, so the jitter fades out
    // towards either end.
    arc.noisePower = {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}};
    arc.colorData = PieceLights();
    arc.defaultColor = Theme::kGold;
    // Only the first two strands are target lines: a broad, calm one and a thin, wild one. The
    // third is added on its own and so is found only in `lines`. Items in braces are evaluated
    // from left to right, which keeps `lines` in the order written here.
    arc.targetLines = {AddStrand(arc, 0.5f, 0.07f), AddStrand(arc, 0.13f, 0.26f)};
    AddStrand(arc, 0.16f, 0.13f);

    const AnimationCurve shrink = AnimationCurve::EaseIn(0, 1, 1, 0);
    // Neither of the two systems below sets a rate or a loop of its own; the controller receives
    // them together with this interval. Both emit in world space, so their particles stay where
    // they were born when the arc moves on.
    arc.electricityPsInterval = 0.05f;
    arc.electricityPs = AddParticles(root,
                                     {.sprites = {"fx/sparkle"},
                                      .lifetime = 0.25f,
                                      .size = {0.2f, 0.35f},
                                      .sizeOverLifetime = shrink,
                                      .space = ParticleSpace::World},
                                     kArcOrder + 2);
    arc.electricityPs_bg = AddParticles(root,
                                        {.sprites = {"fx/glow"},
                                         .additive = true,
                                         .lifetime = 0.25f,
                                         .size = 0.6f,
                                         .color = Theme::kSunlight,
                                         .sizeOverLifetime = shrink,
                                         .space = ParticleSpace::World},
                                        kArcOrder + 1);
}

void FillOrbEffects(FxProvider& fx) {
    // White is a neutral start for the layers that are given the colour of a piece later.
    const Color tinted = Color::White();
    ParticleSettings rays = Bloom("fx/rays", 4.2f, 0.7f, tinted);
    rays.spin = 90;
    // The 2 tints the rays and the flash; the ripple, listed third, keeps its own colour.
    fx.colorColorActivationParticle = DefineOrbEffect(
        "OrbAura", {Repeated(rays, 0.25f), Repeated(Flash(3.4f, 0.5f), 0.2f), Repeated(Ripple(2.6f, 0.45f), 0.3f)}, 2,
        kAuraOrder);
    fx.colorClearerApply_sfx = Sound("powerup/color");

    fx.colorClearerElectricityArcTemplate = DefineTemplate<ElectricityController>("OrbArc", BuildArc);
    fx.colorClearerShoot_sfx = Sound("powerup/color_shoot");
    fx.colorClearerShootVibration = LightVibration();
    // The ripple is tinted and repeats for as long as the mark is playing, while the glint behind
    // it plays once and so stresses the moment at which the mark appears.
    fx.colorClearerTargetParticleTemplate =
        DefineOrbEffect("OrbMark", {Repeated(Ripple(1.35f, 0.35f), 0.35f), Glint(1.3f, 0.2f)}, 1);
    // A short bump: 30% larger after 0.07 seconds and back to 1 at 0.22, so that the piece ends at
    // its own size.
    fx.colorClearerHitSizeCurve = {{0, 1}, {0.07f, 1.3f}, {0.22f, 1}};

    fx.colorClearerBreak_sfx = Sound("powerup/color_break");
    fx.colorClearerBreakVibration = HeavyVibration();
    fx.colorClearerTargetExplodeParticle = DefineOrbEffect("OrbTargetBurst", {Flash(2.2f, 0.35f), Sparkles(5, 5)}, 1);
    // The count at the end covers the shockwave and the flash. A new layer put in front of them
    // would take the tint away from the flash, so untinted layers belong behind.
    fx.colorClearerApplyParticleTemplate =
        DefineOrbEffect("OrbBurst",
                        {Bloom("fx/shockwave", 6, 0.45f, tinted), Flash(5, 0.4f), Streaks(18, 16), Glint(3.6f, 0.3f),
                         Debris({"fx/debris/shard_1", "fx/debris/shard_2"}, 14, 0.32f, AnyPieceColor())},
                        2);
}

void FillBlastEffects(FxProvider& fx) {
    fx.lineClearerApplyAudio = Sound("powerup/line");
    fx.lineClearerApplyVibration = LightVibration();

    ParticleSettings smoke = Puffs({"fx/smoke_1", "fx/smoke_2"}, 14, 1.5f, 13, {kSmoke, Theme::kCream});
    smoke.lifetime = {0.45f, 0.7f};
    // A plain board effect is enough here, since the colours of fire and smoke do not depend on
    // any piece.
    fx.areaClearerApplyParticle = DefineBoardEffect(
        "BombBlast", {Bloom("fx/shockwave", 6.4f, 0.35f, Theme::kSunlight), smoke, Puffs({"fx/flame"}, 16, 1.9f, 10),
                      Flash(7, 0.3f), Streaks(20, 20, Theme::kGold), Glint(4.5f, 0.2f)});
    fx.areaClearerApplyAudio = Sound("powerup/area");
    fx.areaClearerApplyVibration = HeavyVibration();

    fx.flyingClearerFlyAudio = Sound("powerup/fly");
    fx.flyingClearerFlyVibration = LightVibration();
    fx.flyingClearerHitAudio = Sound("powerup/fly_hit");
    fx.flyingClearerHitVibration = MediumVibration();
}

// The boosters get only sounds and vibrations here; no effect template is defined for them.
void FillBoosterEffects(FxProvider& fx) {
    fx.hammer_Hit = Sound("powerup/hammer_hit");
    fx.cellExploderVibration = HeavyVibration();
    fx.gun_Shoot = Sound("powerup/gun_shoot");
    fx.anvil_Start = Sound("powerup/anvil_start");
    fx.anvil_Hit = Sound("powerup/anvil_hit");
    fx.anvil_Buttom = Sound("powerup/anvil_bottom");
    fx.rowOrColumnExploderVibration = LightVibration();
}

/// A glimmering line as long as the side of a cell.
void BuildHintEdge(SceneObject& root) {
    // A box without height is a flat line along x. With 110 dots a second that live for 0.4
    // seconds, about 44 are alive at once, enough to read as an unbroken line. Fading in and out
    // hides their coming and going.
    const ParticleSettings line = {.sprites = {"fx/dot"},
                                   .looping = true,
                                   .rate = 110,
                                   .shape = ParticleShape::Box({1, 0}),
                                   .lifetime = 0.4f,
                                   .size = {0.08f, 0.12f},
                                   .color = {Theme::kGold, Theme::kCream},
                                   .colorOverLifetime = Gradient::FadeInOut(0.2f, 0.6f)};
    // Far sparser than the line: 3 a second for 0.4 seconds leaves about one twinkle visible at a
    // time.
    const ParticleSettings twinkles = {.sprites = {"fx/sparkle"},
                                       .looping = true,
                                       .rate = 3,
                                       .shape = ParticleShape::Box({1, 0}),
                                       .lifetime = 0.4f,
                                       .size = 0.32f,
                                       .sizeOverLifetime = AnimationCurve{{0, 0}, {0.4f, 1}, {1, 0}}};
    AttachBoardEffect(root, {line, twinkles}, BoardOrder::kHint);
}

}  // namespace

// The groups set different fields of the provider, so they do not depend on the order of these
// calls.
void FillPowerupEffects(FxProvider& fx) {
    FillBlastEffects(fx);
    FillOrbEffects(fx);
    FillComboEffects(fx);
    FillBoosterEffects(fx);
}

PowerupMatchHintEffect& MatchHintTemplate() {
    return DefineTemplate<PowerupMatchHintEffect>("MatchHint", [](SceneObject& root) {
        // The template of the edge is defined while that of the hint is being built, so the hint's
        // component has it from the start.
        root.Add<PowerupMatchHintEffect>().outlineParticleTemplate =
            DefineTemplate<PooledParticleSystem>("HintEdge", BuildHintEdge);
    });
}

PowerupMatchSortingGroup& MatchSortingGroupTemplate() {
    return DefineTemplate<PowerupMatchSortingGroup>("MatchSortingGroup", [](SceneObject& root) {
        root.Add<PowerupMatchSortingGroup>();
        // The group sits on the same object as the component, so whatever is put under this object
        // is sorted as one unit at kMerging.
        root.Add<SortingGroup>().sortingOrder = BoardOrder::kMerging;
    });
}
