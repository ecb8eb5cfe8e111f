/*
 * Turns a draw list into OpenGL calls. `Draw` uploads the vertices and indices once, then goes
 * through the passes: it binds and clears the target, draws the lit triangles, lays down the depth
 * of the covers and draws the batches over them in list order. The steps hand OpenGL's state on to
 * each other, above all the depth buffer, the write masks and the bound vertex array, so their
 * order matters. Programs are built when a batch first needs their variant and kept as long as the
 * device.
 */
#include "platform/render/gl/GlDevice.hpp"

#include "platform/render/Material.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Texture.hpp"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstddef>

namespace {

using PackedVertex = DrawList::PackedVertex;

constexpr GLuint kAllBits = 0xFF;

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Locations count up from 0 in the order of these calls and must match the inputs in `GlProgram`.
// Bytes are normalised, so 255 arrives as 1.0. The vertex array and buffer must be bound
// beforehand.
void DescribeVertices() {
    GLuint location = 0;
    const auto describe = [&](GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(PackedVertex), BufferOffset(offset));
    };
    describe(4, GL_FLOAT, offsetof(PackedVertex, position));  // With the depth.
    describe(2, GL_FLOAT, offsetof(PackedVertex, uv));
    describe(2, GL_FLOAT, offsetof(PackedVertex, extra));
    describe(4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    describe(4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, flash));
    describe(4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, style));
}

// Lays the second block right behind the first: with 100 vertices in front, the covers start at
// vertex 100, as `DrawCovers` expects. Asking for fresh storage lets the driver go on reading the
// last frame from the old one.
void FillWithBoth(GLenum buffer, std::span<const std::byte> first, std::span<const std::byte> second) {
    glBufferData(buffer, std::ssize(first) + std::ssize(second), nullptr, GL_STREAM_DRAW);
    glBufferSubData(buffer, 0, std::ssize(first), first.data());
    glBufferSubData(buffer, std::ssize(first), std::ssize(second), second.data());
}

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

// Clearing heeds the scissor box and the write mask: the first would leave old bits outside it,
// the second confines the clear to the given bits.
void ClearStencil(GLuint bits) {
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(bits);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void ClearDepthAndStencil() {
    glDisable(GL_SCISSOR_TEST);
    // `DrawCovers` leaves depth writes off, and the clear would then not touch the depth.
    glDepthMask(GL_TRUE);
    glStencilMask(kAllBits);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ClearColor(const Color& color) {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Targets hold premultiplied colour, as the blending expects: white at alpha 0.5 is stored as
    // 0.5 in all four parts.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// A mask's shape writes its bit into the stencil and no colour, and only where the test passes.
// With an expected value of 1, test bits of 1 and a paint bit of 2, the reference is 3: the test
// compares the bit worth 1, and the replacement writes the bit worth 2. Without a paint bit,
// nothing is written.
void SetStencil(const DrawList::Stencil& stencil) {
    const bool paintsShape = stencil.paintBit != 0;
    Switch(GL_STENCIL_TEST, paintsShape || stencil.testBits != 0);
    glColorMask(!paintsShape, !paintsShape, !paintsShape, !paintsShape);
    glStencilMask(stencil.paintBit);
    glStencilFunc(GL_EQUAL, stencil.expected | stencil.paintBit, stencil.testBits);
    glStencilOp(GL_KEEP, GL_KEEP, paintsShape ? GL_REPLACE : GL_KEEP);
}

// The box is in clip coordinates, from -1 to 1. For a texture it is mirrored: a y range of 0.5 to
// 1 becomes -1 to -0.5, which is rows 0 to 200 of 800. Both edges are rounded as positions, so
// boxes that touch share an edge without gap or overlap.
void SetClip(DrawList::Box clip, Vector2 size, bool upsideDown) {
    Switch(GL_SCISSOR_TEST, clip != DrawList::Box{});
    if (upsideDown) {
        clip = {{clip.min.x, -clip.max.y}, {clip.max.x, -clip.min.y}};
    }
    const glm::ivec2 min(glm::round((clip.min + 1.0f) * 0.5f * size));
    const glm::ivec2 max(glm::round((clip.max + 1.0f) * 0.5f * size));
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

GlDevice::GlDevice() {
    glGenVertexArrays(1, &vertexArray_);
    // The index buffer's binding belongs to the vertex array, so the array is bound first. It and
    // the vertex buffer stay bound between calls, and `Draw` fills whatever is bound.
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    DescribeVertices();
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::~GlDevice() {
    if (litVertexArray_ != 0) {
        glDeleteBuffers(1, &litIndexBuffer_);
        glDeleteBuffers(1, &litVertexBuffer_);
        glDeleteVertexArrays(1, &litVertexArray_);
    }
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlDevice::Draw(const DrawList& list, const RenderTexture* screen) {
    FillWithBoth(GL_ARRAY_BUFFER, std::as_bytes(list.Vertices()), std::as_bytes(list.Covers()));
    FillWithBoth(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(list.Indices()), {});
    if (!list.LitBatches().empty()) {
        FillLitBuffers(list);
    }
    for (const DrawList::Pass& pass : list.Passes()) {
        const Target target = BindTarget(pass.target ? pass.target : screen);
        if (pass.background) {
            ClearColor(*pass.background);
        }
        if (pass.batchCount == 0 && pass.litBatchCount == 0) {
            continue;
        }
        ClearDepthAndStencil();
        if (pass.litBatchCount > 0) {
            DrawLit(list, pass, target);
        }
        DrawCovers(list, pass, target);
        for (const DrawList::Batch& batch : list.Batches().subspan(pass.firstBatch, pass.batchCount)) {
            DrawBatch(list, batch, pass, target);
        }
        // A perspective pass with lit triangles leaves `GL_LEQUAL` behind, which the next pass
        // must not inherit.
        glDepthFunc(GL_LESS);
    }
    textures_.DropUnused();
}

void GlDevice::Finish() {
    glFinish();
}

std::string GlDevice::RendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // OpenGL may return null here, from which no string can be made.
    return name ? name : "";
}

// Rows come out as the texture keeps them, so nothing is flipped. Four bytes a pixel fit the
// default row alignment, so there is no padding between rows. The texture stays bound as the
// target until `BindTarget` sets another.
std::vector<std::uint8_t> GlDevice::Read(const RenderTexture& texture) {
    constexpr std::size_t kBytesPerPixel = 4;
    std::vector<std::uint8_t> pixels(kBytesPerPixel * texture.Width() * texture.Height());
    textures_.BindAsTarget(texture);
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

GlDevice::Target GlDevice::BindTarget(const RenderTexture* texture) {
    Target target{Screen::Size()};
    if (texture) {
        textures_.BindAsTarget(*texture);
        target = {texture->Size(), true};
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, static_cast<GLsizei>(target.size.x), static_cast<GLsizei>(target.size.y));
    return target;
}

void GlDevice::FillLitBuffers(const DrawList& list) {
    using LitVertex = DrawList::LitVertex;
    // The inputs are described once, and the vertex array remembers them and the index buffer. It
    // does not remember which vertex buffer is bound for filling, so the other branch binds that
    // by hand.
    if (litVertexArray_ == 0) {
        glGenVertexArrays(1, &litVertexArray_);
        glBindVertexArray(litVertexArray_);
        glGenBuffers(1, &litVertexBuffer_);
        glBindBuffer(GL_ARRAY_BUFFER, litVertexBuffer_);
        glGenBuffers(1, &litIndexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, litIndexBuffer_);
        GLuint location = 0;
        const auto describe = [&](GLint count, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(LitVertex), BufferOffset(offset));
        };
        describe(3, GL_FLOAT, offsetof(LitVertex, position));
        describe(3, GL_FLOAT, offsetof(LitVertex, normal));
        describe(2, GL_FLOAT, offsetof(LitVertex, uv));
        describe(4, GL_UNSIGNED_BYTE, offsetof(LitVertex, color));
        describe(4, GL_UNSIGNED_BYTE, offsetof(LitVertex, rim));
    } else {
        glBindVertexArray(litVertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, litVertexBuffer_);
    }
    FillWithBoth(GL_ARRAY_BUFFER, std::as_bytes(list.LitVertices()), {});
    FillWithBoth(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(list.LitIndices()), {});
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
}

/// Draws the lit triangles first, nearest wins, and only their faces turned towards the viewer. Through a perspective
/// view, what follows is then hidden where they lie in front of it; an orthographic view draws it over them all.
void GlDevice::DrawLit(const DrawList& list, const DrawList::Pass& pass, const Target& target) {
    glBindVertexArray(litVertexArray_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // Their corners run clockwise on the screen; a texture's rows run the other way up.
    glFrontFace(target.upsideDown ? GL_CCW : GL_CW);
    for (const DrawList::LitBatch& batch : list.LitBatches().subspan(pass.firstLitBatch, pass.litBatchCount)) {
        const bool textured = batch.texture != nullptr;
        auto program = std::ranges::find(litPrograms_, textured, &GlLitProgram::IsTextured);
        if (program == litPrograms_.end()) {
            program = litPrograms_.emplace(litPrograms_.end(), textured);
        }
        if (textured) {
            textures_.Bind(*batch.texture, 0);
        }
        program->Use(pass.viewer, target.upsideDown);
        SetClip(batch.clip, target.size, target.upsideDown);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    glDisable(GL_CULL_FACE);
    // The clear below would otherwise be confined to the last batch's box.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBindVertexArray(vertexArray_);
    // In perspective the lit depth stays and equal depth passes, so a batch that lies exactly on a
    // lit face shows. An orthographic batch brings its depth along in its vertices, on a scale of
    // its own, so the lit depth is cleared.
    if (pass.viewer.isPerspective) {
        glDepthFunc(GL_LEQUAL);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

/// Notes the depth of the opaque things first, so that the pixels behind them are never shaded.
void GlDevice::DrawCovers(const DrawList& list, const DrawList::Pass& pass, const Target& target) {
    constexpr std::size_t kCorners = std::tuple_size_v<DrawList::Cover>;
    if (pass.coverCount > 0) {
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // Covers are already in clip coordinates, hence the identity matrix, and an empty batch
        // selects the program without textures.
        ProgramFor({}).Use(Matrix4(1), target.upsideDown, 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(list.Vertices().size() + pass.firstCover * kCorners),
                     static_cast<GLsizei>(pass.coverCount * kCorners));
    }
    // Batches test depth but do not write it, so translucent ones cannot hide what comes after
    // them. This is needed without covers too, as depth writes are still on from the clear.
    glDepthMask(GL_FALSE);
}

void GlDevice::DrawBatch(const DrawList& list, const DrawList::Batch& batch, const DrawList::Pass& pass,
                         const Target& target) {
    // Bits left by earlier masks go before they are used anew. The clear changes the scissor test
    // and the stencil mask, so it has to precede `SetStencil` and `SetClip`.
    if (batch.staleStencilBits != 0) {
        ClearStencil(batch.staleStencilBits);
    }
    // A mask's shape also cuts what is drawn in front of a cover, so it is painted whole. Seen in perspective, things
    // hide behind lit triangles by their depth.
    const Matrix4& toClip = list.ToClipOf(batch, pass);
    const bool perspective = DrawList::IsProjective(toClip);
    Switch(GL_DEPTH_TEST, (pass.coverCount > 0 || perspective) && batch.state.stencil.paintBit == 0);
    SetStencil(batch.state.stencil);
    SetClip(batch.state.clip, target.size, target.upsideDown);
    BindTextures(batch);
    const GlProgram& program = ProgramFor(batch, perspective);
    program.Use(toClip, target.upsideDown, static_cast<int>(batch.firstVertex));
    FeedUniforms(program, batch.state);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

void GlDevice::BindTextures(const DrawList::Batch& batch) {
    for (int slot = 0; slot < batch.pictureCount; ++slot) {
        textures_.Bind(*batch.pictures[slot], slot);
    }
    if (batch.glyphs) {
        textures_.Bind(*batch.glyphs, GlProgram::kGlyphUnit);
    }
    if (batch.state.cutout) {
        textures_.Bind(*batch.state.cutout, GlProgram::kCutoutUnit);
    }
}

void GlDevice::FeedUniforms(const GlProgram& program, const DrawList::State& state) {
    // A program is shared between materials, so what this one leaves unset must not keep another's value.
    static const MaterialProperties::Entry unset;
    int unit = GlProgram::kFirstMaterialUnit;
    for (const GlProgram::Uniform& uniform : program.MaterialUniforms()) {
        // An override beats the material's own value. The material must be there if the shader has
        // a uniform of its own that no override fills.
        const auto* found = state.overrides ? state.overrides->Find(uniform.property) : nullptr;
        found = found ? found : state.material->Find(uniform.property);
        const MaterialProperties::Entry& entry = found ? *found : unset;
        // A tiling that nobody set falls back to the plain one rather than to the empty entry's
        // value.
        const Vector4 value = found || !uniform.isTiling ? entry.value : MaterialProperties::kPlainTiling;

        if (uniform.type == GL_SAMPLER_2D) {
            if (entry.texture) {
                textures_.Bind(*entry.texture, unit);
            }
            // The unit advances without a texture too, so a sampler's unit depends on the program
            // alone.
            glUniform1i(uniform.location, unit++);
        } else if (uniform.type == GL_FLOAT) {
            glUniform1f(uniform.location, value.x);
        } else if (uniform.type == GL_FLOAT_VEC2) {
            glUniform2f(uniform.location, value.x, value.y);
        } else if (entry.array.empty()) {
            glUniform4fv(uniform.location, 1, &value.x);
        } else {
            // Takes the shorter of the two lengths: with a shader array of 8 and 5 given values, 5
            // are written.
            const int count = std::min(uniform.length, static_cast<int>(entry.array.size()));
            glUniform4fv(uniform.location, count, &entry.array.front().x);
        }
    }
}

// Looks the variant up and builds it on first need, which compiles shaders in the middle of a
// frame. The list keeps its elements in place, so references to them stay valid as more are added.
const GlProgram& GlDevice::ProgramFor(const DrawList::Batch& batch, bool perspective) {
    const GlProgram::Variant variant{.pictureCount = batch.pictureCount,
                                     .glyphs = batch.glyphs != nullptr,
                                     .cutout = batch.state.cutout != nullptr,
                                     .maskShape = batch.state.stencil.paintBit != 0,
                                     .perspective = perspective,
                                     .shader = batch.state.shader};
    const auto known = std::ranges::find(programs_, variant, &GlProgram::Kind);
    return known != programs_.end() ? *known : programs_.emplace_back(variant);
}
