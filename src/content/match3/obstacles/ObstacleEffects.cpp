/*
 * Defines the bursts of debris, and the tables of bursts and sounds, that obstacles use when hit
 * or destroyed. A Substance says what flies and how it behaves, a Shower says how much and how
 * far; DefineShower combines them into layers and registers the result under a name built from
 * both. The chip and break functions are fixed showers, and the hit tables put the one for the
 * last layer in slot 0. FillObstacleEffects hands further sounds and bursts directly to the
 * FxProvider.
 */
#include "content/match3/obstacles/ObstacleEffects.hpp"

#include "content/framework/Sounds.hpp"
#include "content/match3/BoardEffects.hpp"
#include "content/match3/EffectLayers.hpp"
#include "match3/engine/kinds/ColorUtility.hpp"

namespace Substances {
namespace {

// Brass, crystal and enamel share these pictures and differ by tint, dust and name.
std::vector<ParticleSprite> Shards() {
    return {"fx/debris/shard_1", "fx/debris/shard_2", "fx/debris/shard_3"};
}

}  // namespace

// Values without field names go in the order name, pieces, dust, tint. The name becomes part of
// the effect's name in DefineShower, so two substances must not share one.
Substance Wood() {
    return {"Wood", {"fx/debris/plank_1", "fx/debris/plank_2"}, Color::Hex(0xF2CF96)};
}

Substance Stone() {
    return {"Stone", {"fx/debris/chunk_stone"}, Color::Hex(0xD4D8E4)};
}

Substance BakedClay() {
    return {"Clay", {"fx/debris/chunk_clay"}, Color::Hex(0xF0BC84)};
}

Substance Steel() {
    return {.name = "Steel", .pieces = {"fx/debris/chunk_steel"}, .dust = Color::Hex(0xC4D0F0), .glitters = true};
}

Substance Frost() {
    return {.name = "Ice", .pieces = {"fx/debris/chunk_ice"}, .dust = Color::Hex(0xD8F6FF), .glitters = true};
}

Substance Resin() {
    return {.name = "Amber", .pieces = {"fx/debris/chunk_amber"}, .dust = Color::Hex(0xFFD470), .glitters = true};
}

Substance Porcelain() {
    return {"Porcelain", {"fx/debris/pottery_white"}, Color::White()};
}

Substance Glaze() {
    return {"Glaze", {"fx/debris/pottery_turquoise"}, Color::Hex(0xB8F4EC)};
}

Substance Earthenware() {
    return {"Earthenware", {"fx/debris/pottery_brown"}, Color::Hex(0xFFC850)};
}

Substance Eggshell() {
    return {"Eggshell", {"fx/debris/pottery_shell"}, Theme::kCream};
}

Substance Nectar() {
    // The fourth value is the tint of the droplets; the third colors only the puff.
    return {"Honey", {"fx/droplet"}, Color::Hex(0xFFD060), Color::Hex(0xFFB020)};
}

Substance Foliage() {
    return {.name = "Leaf", .pieces = {"fx/debris/leaf"}, .dust = Color::Hex(0xB8EC90), .isLight = true};
}

// Being light makes the pieces drift down in FlyingPieces, and glittering adds a layer of sparkles
// in DefineShower.
Substance Feathers() {
    return {
        .name = "Feather", .pieces = {"fx/debris/feather"}, .dust = Theme::kCream, .isLight = true, .glitters = true};
}

Substance Brass() {
    return {.name = "Brass", .pieces = Shards(), .dust = Theme::kSunlight, .tint = Theme::kGold, .glitters = true};
}

Substance Crystal() {
    return {.name = "Crystal",
            .pieces = Shards(),
            .dust = Color::Hex(0xFFC8EC),
            .tint = Color::Hex(0xFF70C0),
            .glitters = true};
}

Substance Rubber() {
    return {.name = "Balloon",
            .pieces = {"fx/confetti_1", "fx/confetti_2", "fx/confetti_3"},
            .dust = Color::Hex(0xFFD0E4),
            .tint = Color::Hex(0xFF5C9C),
            .isLight = true};
}

// The index is used unchecked and must lie within kPieceColors. Dust is the tint moved 60% towards
// white, so a channel at 0.5 becomes 0.8. Taking the name from the color gives each color effects
// of its own.
Substance Enamel(int colorIndex) {
    using namespace Match3::ColorUtility;
    const Color tint = EffectLayers::kPieceColors[colorIndex];
    return {GetColorName(GetColor(colorIndex)), Shards(), Math::Lerp(tint, Color::White(), 0.6f), tint};
}

}  // namespace Substances

namespace {

// The cloud grows with the burst: radius 0.3 gives sizes from 0.65 to 1, and radius 0.75 from
// 0.875 to 1.45.
ParticleSettings Puff(const Substance& substance, float count, float radius) {
    return {.sprites = {"fx/smoke_1", "fx/smoke_2"},
            .bursts = {{count}},
            .shape = ParticleShape::Circle(radius),
            .lifetime = {0.3f, 0.5f},
            .speed = {0.8f, 1.8f},
            .size = {0.5f + radius / 2, 0.7f + radius},
            .rotation = {0, 360},
            .color = substance.dust.WithAlpha(0.7f),
            .drag = 4,
            .sizeOverLifetime = AnimationCurve::EaseOut(0, 0.5f, 1, 1),
            .colorOverLifetime = Gradient::FadeOut(0.15f)};
}

// The name must tell one set of numbers from another, because it is what separates the effects of
// a single substance. A centre left out means no offset.
struct Shower {
    std::string_view name;
    float pieces = 0;
    float radius = 0;
    float pieceSize = 0;
    Vector2 center = {};
};

// Smoke comes first, then pieces, then sparkles for substances that glitter. Smoke and sparkles
// are each half as many as the pieces: a break with 9 pieces asks for 4.5 of either.
PooledParticleSystem& DefineShower(const Substance& substance, const Shower& shower) {
    std::vector layers{Puff(substance, shower.pieces / 2, shower.radius),
                       FlyingPieces(substance, shower.pieces, shower.radius, shower.pieceSize)};
    if (substance.glitters) {
        layers.push_back(EffectLayers::Sparkles(shower.pieces / 2, 2 + shower.radius * 6));
    }
    // Done once all layers are in, so that smoke, pieces and sparkles move together.
    for (ParticleSettings& layer : layers) {
        layer.shape.position = {shower.center, 0};
    }
    // Keeps a shifted burst apart from the unshifted one, as in "Wood large break off centre". The
    // suffix does not say which offset, so a substance should use a single offset per shower.
    const std::string_view variant = shower.center == Vector2() ? "" : " off centre";
    return DefineBoardEffect(fmt::format("{} {}{}", substance.name, shower.name, variant), std::move(layers));
}

PooledParticleSystem& LargeChipEffect(const Substance& substance, Vector2 center = {}) {
    return DefineShower(substance, {"large chips", 8, 0.6f, 0.4f, center});
}

// Builds a table read by the number of layers left, with the final hit in slot 0: three layers
// give last, others, others, and one layer gives last alone. The count must be at least 1, since
// front() on an empty vector is undefined.
template <class T>
std::vector<Ref<T>> TableOf(T& last, T& others, int layers) {
    std::vector<Ref<T>> table(static_cast<std::size_t>(layers), others);
    table.front() = last;
    return table;
}

}  // namespace

// Light pieces scatter all around, live longer and sink slowly under gravity 5 and drag 4; heavy
// ones are thrown upwards within 150 degrees and fall fast. The radius is half the side of the box
// they start in, so 0.3 means 0.6 across, and sizes vary from 60% of the given size up to all of
// it.
ParticleSettings FlyingPieces(const Substance& substance, float count, float radius, float size) {
    const bool floats = substance.isLight;
    return {.sprites = substance.pieces,
            .bursts = {{count}},
            .shape = ParticleShape::Box(Vector2(radius * 2), /*direction=*/90, /*spread=*/floats ? 360 : 150),
            .lifetime = floats ? ParticleValue(0.7f, 1.1f) : ParticleValue(0.5f, 0.8f),
            .speed = {2, 5},
            .size = {size * 0.6f, size},
            .rotation = {0, 360},
            .spin = {-400, 400},
            .color = substance.tint,
            .gravity = floats ? 5.0f : 20.0f,
            .drag = floats ? 4.0f : 0.5f,
            .sway = floats ? 0.1f : 0.0f,
            .colorOverLifetime = Gradient::FadeOut(0.7f)};
}

PooledParticleSystem& ChipEffect(const Substance& substance) {
    return DefineShower(substance, {"chips", 4, 0.25f, 0.32f});
}

PooledParticleSystem& BreakEffect(const Substance& substance) {
    return DefineShower(substance, {"break", 9, 0.3f, 0.46f});
}

PooledParticleSystem& LargeBreakEffect(const Substance& substance, Vector2 center) {
    return DefineShower(substance, {"large break", 24, 0.75f, 0.65f, center});
}

ByCount::Particles HitEffects(const Substance& substance, int layers) {
    return TableOf(BreakEffect(substance), ChipEffect(substance), layers);
}

// Neither burst gets a centre, so they must be played at the middle of the obstacle, as the ice
// sculpture and the safe do by handing over their body.
ByCount::Particles LargeHitEffects(const Substance& substance, int layers) {
    return TableOf(LargeBreakEffect(substance), LargeChipEffect(substance), layers);
}

// Callers name the ordinary hit first, while TableOf wants the last one first, hence the swap.
ByCount::Sounds HitSounds(std::string_view hit, std::string_view last, int layers) {
    return TableOf(Sound(last), Sound(hit), layers);
}

void FillObstacleEffects(FxProvider& fx) {
    fx.teapotBreak_sfx = Sound("obstacle/pottery_break");
    fx.boxHit_sfx = Sound("obstacle/box_hit");
    fx.boxBreak_sfx = Sound("obstacle/box_break");
    fx.cupboardOpen_sfx = Sound("obstacle/cupboard_open");
    fx.cupboardBreak_sfx = Sound("obstacle/cupboard_break");
    fx.decorBallHit_sfx = Sound("obstacle/lantern_hit");
    fx.iceSculpture_hit_sfx = Sound("obstacle/ice_hit");
    fx.iceSculpture_break_sfx = Sound("obstacle/ice_break");

    // The offset is part of the cupboard's own bursts, so they are meant for its root and not its
    // body. The burst for a single cup has none.
    fx.cupboardOpenParticleTemplate = LargeChipEffect(Substances::Wood(), kLargeCenter);
    fx.cupboardCupExplodeParticleTemplate = ChipEffect(Substances::Resin());
    fx.cupboardClearedParticleTemplate = LargeBreakEffect(Substances::Wood(), kLargeCenter);
}
