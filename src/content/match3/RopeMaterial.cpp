/*
 * Defines the material of the rope, whose shader places the vertices itself from a list of nodes
 * and paints a twisted cord across them.
 */
#include "content/match3/RopeMaterial.hpp"

#include "platform/render/Material.hpp"
#include "platform/render/Shader.hpp"

namespace {

// Eight vertices belong to each node: vertex 19 is corner 3 of node 2. A link reaches back to the
// node before; node 0 has none, so its link shrinks to a point, and the lower bound on the length
// avoids dividing by zero. Nodes stop at 255, the last in `_Points`. Across the cord x runs from
// -1 to 1, fading out from 0.75, and y grows by one a node, giving one twist for each: on the
// centre line the light is 0.55 at y 0 and 1 at y 0.5.
constexpr Shader kCord{
    .fragment = R"(
        in highp vec2 onCord;
        vec4 Shade(vec4 color) {
            float strand = abs(fract(onCord.y + onCord.x * 0.35) * 2.0 - 1.0);
            float lit = (1.0 - onCord.x * onCord.x * 0.75) * (1.0 - strand * strand * 0.45);
            vec3 gold = mix(vec3(0.42, 0.2, 0.03), vec3(1.0, 0.86, 0.36), lit);
            return color * vec4(gold, 1.0) * (1.0 - smoothstep(0.75, 1.0, abs(onCord.x)));
        })",
    .vertex = R"(
        uniform vec4 _Points[256];
        uniform float _Width;
        out highp vec2 onCord;
        // Across the cord, and back towards the node before. The first four span the link, the rest cover the joint.
        const vec2 corners[8] = vec2[8](vec2(-1, 1), vec2(1, 0), vec2(1, 1), vec2(-1, 0),
                                        vec2(-1, 0.1), vec2(1, 0.1), vec2(-1, -0.1), vec2(1, -0.1));
        vec3 Place(vec3 worldPosition, int vertexIndex) {
            int node = min(vertexIndex / 8, 255);
            vec2 corner = corners[vertexIndex % 8];
            vec2 here = _Points[node].xy;
            vec2 back = _Points[max(node - 1, 0)].xy - here;
            vec2 across = vec2(back.y, -back.x) / max(length(back), 0.00001);
            onCord = vec2(corner.x, float(node) - corner.y);
            return vec3(here + across * corner.x * _Width * 0.5 + back * corner.y, worldPosition.z);
        })",
};

}  // namespace

Material& RopeMaterial() {
    return Assets::Define<Material>("Rope", [](Material& rope) { rope.shader = &kCord; });
}
