/*
 * Recipes for single particle layers, which callers stack into effects. Each returns its settings
 * by value, so a caller can change a field, such as the duration or looping, without touching
 * other effects. Flash and Ripple are built on Bloom, so a change there reaches them too. Most
 * layers throw out everything in one burst, while Stardust emits as it is moved and Inflow runs
 * until it is stopped. The named fields must stay in the order in which ParticleSettings declares
 * them, or the code does not compile.
 */
#include "content/match3/EffectLayers.hpp"

namespace EffectLayers {

// `size` is the size at the end of its life: a bloom of 1.35 starts at 30% of that, about 0.4. The
// random turn keeps repeated bursts from looking alike.
ParticleSettings Bloom(const char* sprite, float size, float seconds, Color color) {
    return {.sprites = {sprite},
            .bursts = {{1}},
            .lifetime = seconds,
            .size = size,
            .rotation = {0, 360},
            .color = color,
            .sizeOverLifetime = AnimationCurve::EaseOut(0, 0.3f, 1, 1),
            .colorOverLifetime = Gradient::FadeOut(0.2f)};
}

ParticleSettings Flash(float size, float seconds, Color color) {
    ParticleSettings flash = Bloom("fx/glow", size, seconds, color);
    flash.additive = true;
    // Starts at half its size instead of Bloom's 30%, so the light is broad from the first frame.
    flash.sizeOverLifetime = AnimationCurve::EaseOut(0, 0.5f, 1, 1);
    return flash;
}

ParticleSettings Ripple(float size, float seconds, Color color) {
    return Bloom("fx/ring", size, seconds, color);
}

ParticleSettings Glint(float size, float seconds) {
    return {.sprites = {"fx/flash"},
            .bursts = {{1}},
            .lifetime = seconds,
            .size = size,
            .rotation = {0, 45},
            .sizeOverLifetime = AnimationCurve{{0, 0.4f}, {0.25f, 1}, {1, 0}}};
}

ParticleSettings Streaks(float count, float speed, Color color) {
    return {.sprites = {"fx/streak"},
            .bursts = {{count}},
            .shape = ParticleShape::Ring(0.3f),
            .lifetime = {0.22f, 0.4f},
            .speed = {speed / 2, speed},
            .size = {0.4f, 0.7f},
            .color = {Color::White(), color},
            .drag = 3,
            .sizeOverLifetime = AnimationCurve::EaseIn(0, 1, 1, 0),
            .alignToVelocity = true,
            .stretch = 0.04f};
}

ParticleSettings Debris(std::vector<ParticleSprite> sprites, float count, float size, ParticleColor color) {
    return {.sprites = std::move(sprites),
            .bursts = {{count}},
            .shape = ParticleShape::Circle(0.25f),
            .lifetime = {0.4f, 0.65f},
            .speed = {2, 4},
            .size = {size * 0.6f, size},
            .rotation = {0, 360},
            .spin = {-400, 400},
            .color = std::move(color),
            .drift = {0, 2.2f},
            .gravity = 20,
            .sizeOverLifetime = AnimationCurve{{0.6f, 1}, {1, 0}}};
}

ParticleSettings Puffs(std::vector<ParticleSprite> sprites, float count, float size, float speed, ParticleColor color) {
    return {.sprites = std::move(sprites),
            .bursts = {{count}},
            .shape = ParticleShape::Circle(size / 3),
            .lifetime = {0.3f, 0.5f},
            .speed = {speed / 3, speed},
            .size = {size * 0.6f, size},
            .rotation = {0, 360},
            .spin = {-90, 90},
            .color = std::move(color),
            .drag = 6,
            .sizeOverLifetime = AnimationCurve{{0, 0.5f}, {0.25f, 1}, {1, 0}}};
}

ParticleSettings Sparkles(float count, float speed) {
    return {.sprites = {"fx/sparkle"},
            .bursts = {{count}},
            .shape = ParticleShape::Ring(0.3f),
            .lifetime = {0.35f, 0.6f},
            .speed = {speed / 2, speed},
            .size = {0.25f, 0.5f},
            .spin = {-200, 200},
            .color = {Color::White(), Theme::kGold},
            .drag = 4,
            .sizeOverLifetime = AnimationCurve::EaseIn(0, 1, 1, 0),
            .space = ParticleSpace::World};
}

// With neither a burst nor a rate over time, it sheds nothing while its carrier stands still.
// World space leaves the sparkles where they were shed; in the carrier's own space they would move
// along and leave no trail.
ParticleSettings Stardust(float perUnit, float size) {
    return {.sprites = {"fx/sparkle"},
            .rateOverDistance = perUnit,
            .shape = ParticleShape::Circle(0.2f),
            .lifetime = {0.15f, 0.3f},
            .size = {size / 2, size},
            .spin = {-180, 180},
            .color = {Color::White(), Theme::kGold},
            .sizeOverLifetime = AnimationCurve::EaseIn(0, 1, 1, 0),
            .space = ParticleSpace::World};
}

ParticleSettings Inflow(float radius, float rate, ParticleColor color) {
    // Lifetime and speed share this number so that sparks stop short of the middle at any radius.
    // For a radius of 1 the speed is -0.8 / 0.3, about -2.67; in 0.3 s a spark covers 0.8 and ends
    // 0.2 from the centre. The minus sign turns the ring's outward direction inwards.
    constexpr float kSeconds = 0.3f;
    return {.sprites = {"fx/streak"},
            .looping = true,
            .rate = rate,
            .shape = ParticleShape::Ring(radius),
            .lifetime = kSeconds,
            .speed = -0.8f * radius / kSeconds,
            .size = {0.3f, 0.6f},
            .color = std::move(color),
            .colorOverLifetime = Gradient::FadeInOut(0.3f, 0.8f),
            .alignToVelocity = true,
            .stretch = 0.04f};
}

ParticleColor AnyPieceColor() {
    // The binding needs exactly one name for each entry of kPieceColors, so adding a colour there
    // stops this from compiling until it is listed here.
    const auto& [red, yellow, green, blue, purple] = kPieceColors;
    return ParticleColor::AnyOf({red, yellow, green, blue, purple});
}

}  // namespace EffectLayers
