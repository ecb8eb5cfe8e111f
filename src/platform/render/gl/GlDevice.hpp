#pragma once

#include "platform/render/DrawList.hpp"
#include "platform/render/gl/GlLitProgram.hpp"
#include "platform/render/gl/GlProgram.hpp"
#include "platform/render/gl/GlTextures.hpp"

#include <list>
#include <string>

/// Draws a draw list with OpenGL ES 3. A context must be current for the whole of its life.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// What is meant for the screen goes into `screen`, or into the window when that is none.
    void Draw(const DrawList& list, const RenderTexture* screen);
    /// Waits until everything has really been drawn.
    void Finish();
    /// RGBA bytes, top row first.
    std::vector<std::uint8_t> Read(const RenderTexture& texture);
    /// What the driver calls the renderer that draws, as "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string RendererName() const;

private:
    struct Target {
        Vector2 size;
        bool upsideDown = false;  ///< Textures keep their top row first, the window its bottom row.
    };

    Target BindTarget(const RenderTexture* texture);
    void DrawCovers(const DrawList& list, const DrawList::Pass& pass, const Target& target);
    void DrawLit(const DrawList& list, const DrawList::Pass& pass, const Target& target);
    void FillLitBuffers(const DrawList& list);
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch, const DrawList::Pass& pass,
                   const Target& target);
    void BindTextures(const DrawList::Batch& batch);
    void FeedUniforms(const GlProgram& program, const DrawList::State& state);
    const GlProgram& ProgramFor(const DrawList::Batch& batch, bool perspective = false);

    GlTextures textures_;
    std::list<GlProgram> programs_;
    std::list<GlLitProgram> litPrograms_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    /// Lit triangles have vertices of their own, made only once some are drawn.
    unsigned litVertexArray_ = 0;
    unsigned litVertexBuffer_ = 0;
    unsigned litIndexBuffer_ = 0;
};
