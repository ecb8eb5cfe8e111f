/*
 * Assembles a shader program for one variant of batch and feeds it. Preprocessor switches cut the
 * shared source down to what the variant uses, and a material's own code goes between the
 * interface and `main`, so it can use the declared inputs and is called as `Place` or `Shade`.
 * After linking, `FindUniforms` gives the samplers their units and lists the material's uniforms,
 * which `GlDevice` fills after `Use`.
 */
#include "platform/render/gl/GlProgram.hpp"

#include "platform/render/Shader.hpp"
#include "platform/render/gl/GlShaderBuild.hpp"

#include <GLES3/gl3.h>
#include <array>
#include <fmt/core.h>
#include <string_view>

namespace {

// The locations match the order in `DescribeVertices`. The flat outputs come from a single corner
// of the triangle, so its corners should agree on them.
constexpr std::string_view kVertexInterface = R"(
    layout(location = 0) in vec4 inPosition;
    layout(location = 1) in vec2 inUv;
    layout(location = 2) in vec2 inExtra;
    layout(location = 3) in vec4 inColor;
    layout(location = 4) in vec4 inFlash;
    layout(location = 5) in vec4 inStyle;
    uniform mat4 worldToClip;
    uniform float upwards;
    uniform int firstVertex;
    out vec2 uv;
    out vec2 extra;
    #if PERSPECTIVE
    // Divided by its last part in each pixel, which keeps it straight on the screen across a slanted triangle.
    out vec3 viewportPointTimesW;
    #else
    out vec2 viewportPoint;
    #endif
    out vec4 tint;
    flat out vec4 flash;
    flat out vec4 style;
    flat out int slot;
)";

// `Place` gets the vertex's number within its batch: 402 in a batch that starts at 400 is 2.
// Without perspective, depth is taken ready-made from the position's fourth part. Colour is
// premultiplied here, and the slot is rounded, so that a byte of 2 comes back as 2.
constexpr std::string_view kVertexMain = R"(
    #if PERSPECTIVE
    // The same depth as the lit triangles that it is drawn over.
    invariant gl_Position;
    #endif
    void main() {
        vec3 position = inPosition.xyz;
    #if PLACED
        position = Place(position, gl_VertexID - firstVertex);
    #endif
    #if PERSPECTIVE
        vec4 clip = worldToClip * vec4(position, 1.0);
        gl_Position = vec4(clip.x, clip.y * upwards, clip.z, clip.w);
        viewportPointTimesW = vec3((clip.xy + clip.w) * 0.5, clip.w);
    #else
        vec2 clip = (worldToClip * vec4(position, 1.0)).xy;
        gl_Position = vec4(clip.x, clip.y * upwards, inPosition.w, 1.0);
        viewportPoint = clip * 0.5 + 0.5;
    #endif
        uv = inUv;
        extra = inExtra;
        tint = vec4(inColor.rgb * inColor.a, inColor.a);
        flash = inFlash;
        style = inStyle;
        slot = int(inStyle.x * 255.0 + 0.5);
    }
)";

// In perspective `viewportPoint` is a plain variable that `main` fills first, so a material's code
// reads it by the same name in both variants.
constexpr std::string_view kFragmentInterface = R"(
    precision highp float;
    precision highp int;
    uniform sampler2D picture0, picture1, picture2, glyphs, cutout;
    in vec2 uv;
    in vec2 extra;
    #if PERSPECTIVE
    in vec3 viewportPointTimesW;
    vec2 viewportPoint;
    #else
    in vec2 viewportPoint;
    #endif
    in vec4 tint;
    flat in vec4 flash;
    flat in vec4 style;
    flat in int slot;
    out vec4 pixel;
)";

// A slot without a picture samples as white, leaving the plain tint. For glyphs, alpha rises
// around `extra.x`: with an edge at 0.5 and a blur of 0.07 it goes from 0 at 0.43 to 1 at 0.57,
// and the lower limit keeps the two ends of `smoothstep` apart. A mask's shape discards pixels
// below `style.w`, so they leave no stencil. `style.y` fades to grey, and `style.z` scales the
// alpha alone: at 0 the colour is added to what lies below.
constexpr std::string_view kFragmentMain = R"(
    // Only the nearest mipmap level is read, so lean towards the sharper one.
    const float kSharpness = -0.45;
    const vec3 kLuminance = vec3(0.299, 0.587, 0.114);

    vec4 Sample() {
        vec4 texel = vec4(1.0);
    #if PICTURES > 0
        if (slot == 0) texel = texture(picture0, uv, kSharpness);
    #endif
    #if PICTURES > 1
        if (slot == 1) texel = texture(picture1, uv, kSharpness);
    #endif
    #if PICTURES > 2
        if (slot == 2) texel = texture(picture2, uv, kSharpness);
    #endif
    #if GLYPHS
        if (slot == 3) {
            float depth = texture(glyphs, uv).r;
            float blur = max(0.7 * fwidth(depth) + extra.y, 0.001);
            texel = vec4(smoothstep(extra.x - blur, extra.x + blur, depth));
        }
    #endif
    #if CUTOUT
        texel *= texture(cutout, extra, kSharpness).a;
    #endif
        return texel;
    }

    void main() {
    #if PERSPECTIVE
        viewportPoint = viewportPointTimesW.xy / viewportPointTimesW.z;
    #endif
        vec4 color = Sample();
    #if MASK_SHAPE
        if (color.a < style.w) discard;
    #endif
        color.rgb = mix(color.rgb, vec3(dot(color.rgb, kLuminance)), style.y);
        color *= tint;
        color.rgb = mix(color.rgb, flash.rgb * color.a, flash.a);
    #if SHADED
        color = Shade(color);
    #endif
        pixel = vec4(color.rgb, color.a * style.z);
    }
)";

constexpr std::string_view kTilingSuffix = "_ST";
}  // namespace

GlProgram::GlProgram(const Variant& variant) : variant_(variant), name_(glCreateProgram()) {
    const Shader own = variant.shader ? *variant.shader : Shader{};
    const std::string switches = fmt::format(
        "#version 300 es\n#define PICTURES {}\n#define GLYPHS {:d}\n#define CUTOUT {:d}\n#define MASK_SHAPE {:d}\n"
        "#define PLACED {:d}\n#define SHADED {:d}\n#define PERSPECTIVE {:d}\n",
        variant.pictureCount, variant.glyphs, variant.cutout, variant.maskShape, !own.vertex.empty(),
        !own.fragment.empty(), variant.perspective);
    GlShaderBuild::Attach(name_, GL_VERTEX_SHADER,
                          fmt::format("{}{}{}{}", switches, kVertexInterface, own.vertex, kVertexMain));
    GlShaderBuild::Attach(name_, GL_FRAGMENT_SHADER,
                          fmt::format("{}{}{}{}", switches, kFragmentInterface, own.fragment, kFragmentMain));
    GlShaderBuild::Link(name_, "A shader");
    FindUniforms();
}

GlProgram::~GlProgram() {
    glDeleteProgram(name_);
}

void GlProgram::FindUniforms() {
    glUseProgram(name_);
    worldToClipLocation_ = glGetUniformLocation(name_, "worldToClip");
    upwardsLocation_ = glGetUniformLocation(name_, "upwards");
    firstVertexLocation_ = glGetUniformLocation(name_, "firstVertex");
    int unit = 0;
    // The order is that of the units: 0 to 2 for pictures, 3 for glyphs, 4 for the cut-out. It
    // must agree with the units that `GlDevice::BindTextures` uses. A sampler missing from the
    // variant still takes its number.
    for (const char* sampler : {"picture0", "picture1", "picture2", "glyphs", "cutout"}) {
        glUniform1i(glGetUniformLocation(name_, sampler), unit++);
    }

    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> buffer{};
        Uniform uniform;
        glGetActiveUniform(name_, index, buffer.size(), nullptr, &uniform.length, &uniform.type, buffer.data());
        std::string_view name = buffer.data();
        // Names with an underscore in front are taken as the material's; the shared uniforms have
        // none.
        if (!name.starts_with('_')) {
            continue;
        }
        // An array is reported as `_Points[0]` and looked up as `_Points`. `_Picture_ST` becomes
        // `_Picture` with the tiling mark set, so it is found under its texture's name.
        name = name.substr(0, name.find('['));
        uniform.isTiling = name.ends_with(kTilingSuffix);
        name.remove_suffix(uniform.isTiling ? kTilingSuffix.size() : 0);
        uniform.property = PropertyId(name);
        // Asks with the full name, since OpenGL does not know the shortened one.
        uniform.location = glGetUniformLocation(name_, buffer.data());
        materialUniforms_.push_back(uniform);
    }
}

void GlProgram::Use(const Matrix4& worldToClip, bool upsideDown, int firstVertex) const {
    glUseProgram(name_);
    glUniformMatrix4fv(worldToClipLocation_, 1, GL_FALSE, &worldToClip[0][0]);
    glUniform1f(upwardsLocation_, upsideDown ? -1.0f : 1.0f);
    // Without `Place` the shader does not use `firstVertex`, and OpenGL ignores the location of
    // -1.
    glUniform1i(firstVertexLocation_, firstVertex);
}
