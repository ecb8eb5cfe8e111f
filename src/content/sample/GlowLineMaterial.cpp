#include "content/sample/GlowLineMaterial.hpp"

#include "content/theme/Theme.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Shader.hpp"
#include "platform/render/Texture.hpp"

#include <array>
#include <cmath>
#include <vector>

namespace {

// The band lies along the texture's diagonal from its top left to its bottom right, where u equals v, so that moving
// the texture's offset from (1, -1) to (-1, 1) carries it across the rectangle from one corner to the other. Beyond the
// texture's edges there is no light, whatever its edge pixels hold.
constexpr Shader kGleam{.fragment = R"(
    uniform vec4 _ScreenBound;
    uniform sampler2D _GlowTex;
    uniform vec4 _GlowTex_ST;
    vec4 Shade(vec4 color) {
        vec2 span = vec2(_ScreenBound.y - _ScreenBound.x, _ScreenBound.w - _ScreenBound.z);
        if (span.x <= 0.0 || span.y <= 0.0) return vec4(0.0);
        vec2 across = (viewportPoint - _ScreenBound.xz) / span;
        vec2 at = across * _GlowTex_ST.xy + _GlowTex_ST.zw;
        if (any(lessThan(at, vec2(0.0))) || any(greaterThan(at, vec2(1.0)))) return vec4(0.0);
        return texture(_GlowTex, at) * color.a;
    })"};

constexpr int kTextureSide = 64;
/// How wide the band is, across the diagonal, as a share of the texture.
constexpr float kBandWidth = 0.09f;
constexpr float kStrength = 0.85f;

Texture& MakeGleamTexture() {
    auto& texture = Assets::Create<Texture>("GlowLine band", kTextureSide, kTextureSide);
    const Color light = Theme::kSunlight * 0.5f + Color::White() * 0.5f;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(4 * kTextureSide * kTextureSide);
    for (int y = 0; y < kTextureSide; ++y) {
        for (int x = 0; x < kTextureSide; ++x) {
            const float off = static_cast<float>(x - y) / kTextureSide / kBandWidth;
            const float strength = kStrength * std::exp(-off * off);
            // Premultiplied, as every texture is.
            for (const float channel : {light.r * strength, light.g * strength, light.b * strength, strength}) {
                pixels.push_back(static_cast<std::uint8_t>(std::lround(channel * 255)));
            }
        }
    }
    texture.SetPixels(0, 0, kTextureSide, kTextureSide, pixels);
    return texture;
}

}  // namespace

Material& GlowLineMaterial() {
    return Assets::Define<Material>("GlowLine", [](Material& glow) {
        glow.shader = &kGleam;
        glow.blend = BlendMode::Additive;
        glow.SetTexture("_GlowTex", MakeGleamTexture());
        glow.SetVector("_ScreenBound", {0, 0, 0, 0});
    });
}
