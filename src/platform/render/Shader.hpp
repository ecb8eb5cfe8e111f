#pragma once

#include <string_view>

/// GLSL (ES 3.00) that bends the standard look. Define one as a constant and name it in a material; each uniform that
/// it declares starts with `_` and is fed from the material property of that name (a texture `_Foo` also feeds
/// `vec4 _Foo_ST`: its tiling, then its offset). Each material with a shader costs a draw call of its own.
struct Shader {
    /// Defines `vec4 Shade(vec4 color)`: takes and gives a premultiplied pixel. It may read `vec2 uv`,
    /// `vec2 extra` (for a sprite: from 0,0 at its top left to 1,1) and `vec2 viewportPoint`.
    std::string_view fragment;
    /// Defines `vec3 Place(vec3 worldPosition, int vertexIndex)`: where a vertex goes in the world, or for a screen
    /// canvas in the space of its root.
    std::string_view vertex;
};

namespace Shaders {

/// Shows a sector that opens clockwise from twelve o'clock, as wide as the float "_RadialClip" in degrees.
inline constexpr Shader kRadialClip{.fragment = R"(
    uniform float _RadialClip;
    vec4 Shade(vec4 color) {
        float angle = 180.0 - degrees(atan(extra.x - 0.5, extra.y - 0.5));
        return color * clamp(_RadialClip - angle, 0.0, 1.0);
    })"};

}  // namespace Shaders
