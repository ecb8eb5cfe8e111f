/*
 * Builds and feeds the shader of lit triangles. The constructor compiles one of two variants, with
 * or without a texture, and notes where the uniforms are; `Use` then selects the program and hands
 * it the viewer's matrix, place and lights. The light is worked out at the corners in the vertex
 * shader, and the fragment shader just multiplies the result by the texture.
 */
#include "platform/render/gl/GlLitProgram.hpp"

#include "platform/render/gl/GlShaderBuild.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <string>
#include <string_view>

namespace {

// The inputs' locations match the order in `GlDevice::FillLitBuffers`. The sun's direction is the
// way its light travels, hence the minus. A wall whose normal is level has a `skyward` of 0.5 and
// gets 0.85 of the ambient light; an `edgeOn` of 0.5 gives an eighth of the rim.
constexpr std::string_view kVertex = R"(
    layout(location = 0) in vec3 inPosition;
    layout(location = 1) in vec3 inNormal;
    layout(location = 2) in vec2 inUv;
    layout(location = 3) in vec4 inColor;
    layout(location = 4) in vec4 inRim;
    uniform mat4 worldToClip;
    uniform float upwards;
    uniform vec3 sunDirection;
    uniform vec3 sunColor;
    uniform vec3 ambient;
    uniform vec3 eye;
    uniform vec3 look;
    uniform bool perspective;
    out vec3 shade;
    out vec2 uv;
    // The same depth as the other triangles that are drawn over these.
    invariant gl_Position;

    // A face that looks straight down gets this much of the ambient light, one that looks up all of it.
    const float kGroundShare = 0.7;
    // The higher, the nearer to the outline the rim stays.
    const float kRimTightness = 3.0;

    void main() {
        vec4 clip = worldToClip * vec4(inPosition, 1.0);
        gl_Position = vec4(clip.x, clip.y * upwards, clip.z, clip.w);
        vec3 normal = normalize(inNormal);
        vec3 toViewer = perspective ? normalize(eye - inPosition) : -look;
        float sunlit = max(dot(normal, -sunDirection), 0.0);
        float skyward = normal.y * 0.5 + 0.5;
        vec3 light = ambient * mix(kGroundShare, 1.0, skyward) + sunColor * sunlit;
        float edgeOn = 1.0 - clamp(dot(normal, toViewer), 0.0, 1.0);
        float rim = pow(edgeOn, kRimTightness) * inRim.a;
        shade = inColor.rgb * light + inRim.rgb * rim;
        uv = inUv;
    }
)";

// Alpha is 1 whatever the texture holds, as these triangles are drawn without blending.
constexpr std::string_view kFragment = R"(
    precision highp float;
    uniform sampler2D picture;
    in vec3 shade;
    in vec2 uv;
    out vec4 pixel;

    void main() {
    #if TEXTURED
        pixel = vec4(shade * texture(picture, uv).rgb, 1.0);
    #else
        pixel = vec4(shade, 1.0);
    #endif
    }
)";

void SetColor(int location, const Color& color) {
    glUniform3f(location, color.r, color.g, color.b);
}

}  // namespace

GlLitProgram::GlLitProgram(bool textured) : textured_(textured), name_(glCreateProgram()) {
    // The version has to be the first line of a shader, so the switches go in front of the source,
    // which starts with a line break.
    const std::string switches = fmt::format("#version 300 es\n#define TEXTURED {:d}\n", textured);
    GlShaderBuild::Attach(name_, GL_VERTEX_SHADER, switches + std::string(kVertex));
    GlShaderBuild::Attach(name_, GL_FRAGMENT_SHADER, switches + std::string(kFragment));
    GlShaderBuild::Link(name_, "The lit shader");
    // Uniforms are set in the program in use. `DrawLit` binds the texture to unit 0; in the
    // variant without one, `picture` has the location -1, which OpenGL ignores.
    glUseProgram(name_);
    glUniform1i(glGetUniformLocation(name_, "picture"), 0);
    worldToClipLocation_ = glGetUniformLocation(name_, "worldToClip");
    upwardsLocation_ = glGetUniformLocation(name_, "upwards");
    sunDirectionLocation_ = glGetUniformLocation(name_, "sunDirection");
    sunColorLocation_ = glGetUniformLocation(name_, "sunColor");
    ambientLocation_ = glGetUniformLocation(name_, "ambient");
    eyeLocation_ = glGetUniformLocation(name_, "eye");
    lookLocation_ = glGetUniformLocation(name_, "look");
    perspectiveLocation_ = glGetUniformLocation(name_, "perspective");
}

GlLitProgram::~GlLitProgram() {
    glDeleteProgram(name_);
}

void GlLitProgram::Use(const DrawList::Viewer& viewer, bool upsideDown) const {
    glUseProgram(name_);
    glUniformMatrix4fv(worldToClipLocation_, 1, GL_FALSE, &viewer.worldToDepthClip[0][0]);
    // Turning y over stores a texture's top row first. It also reverses the corners' winding,
    // which `DrawLit` allows for.
    glUniform1f(upwardsLocation_, upsideDown ? -1.0f : 1.0f);
    glUniform3f(sunDirectionLocation_, viewer.sunDirection.x, viewer.sunDirection.y, viewer.sunDirection.z);
    SetColor(sunColorLocation_, viewer.sunColor);
    SetColor(ambientLocation_, viewer.ambient);
    glUniform3f(eyeLocation_, viewer.position.x, viewer.position.y, viewer.position.z);
    const Vector3 look = viewer.Forward();
    glUniform3f(lookLocation_, look.x, look.y, look.z);
    glUniform1i(perspectiveLocation_, viewer.isPerspective ? 1 : 0);
}
