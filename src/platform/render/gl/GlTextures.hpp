#pragma once

#include <cstdint>
#include <unordered_map>

class RenderTexture;
class Texture;

/// The graphics card's copies of textures: made on first use, refreshed after a change, dropped after long disuse.
class GlTextures {
public:
    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    void Bind(const Texture& texture, int unit);
    /// Makes the texture what is drawn into and read from.
    void BindAsTarget(const RenderTexture& texture);
    /// Call once for each frame drawn.
    void DropUnused();

private:
    struct Copy {
        unsigned texture = 0;
        unsigned framebuffer = 0;
        unsigned stencil = 0;
        std::uint32_t version = 0;
        bool isHalved = false;
        std::uint64_t lastUsed = 0;
    };

    Copy& BindCopy(const Texture& texture);
    static void Release(Copy& copy);

    std::unordered_map<std::uint64_t, Copy> copies_;
    std::uint64_t frame_ = 0;
    int longestSide_;
};
