#include "platform/render/gl/GlTextures.hpp"

#include "platform/render/Screen.hpp"
#include "platform/render/Texture.hpp"

#include <GLES3/gl3.h>

namespace {

constexpr std::uint64_t kFramesKeptUnused = 1200;
// Atlas sprites are padded for this many halvings; deeper levels would bleed into their neighbours.
constexpr GLint kDeepestMipmap = 2;

/// The art is baked for 1080 by 1920. Up to about half of that its finest level would never be read, so leaving it out
/// saves three quarters of the memory and of the time to load.
bool IsScreenSmall() {
    constexpr Vector2 kLargestSmallScreen{600, 1070};
    // Both sides count, since a backdrop grows with the longer one.
    return Screen::Size().x <= kLargestSmallScreen.x && Screen::Size().y <= kLargestSmallScreen.y;
}

int LongestTextureSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

void Upload(const Texture& texture, bool isHalved) {
    std::vector<std::uint8_t> loaded;
    const std::span<const std::uint8_t> pixels = isHalved ? texture.HalfSizePixels(loaded) : texture.Pixels(loaded);
    const Vector2Int size = isHalved ? (Vector2Int(texture.Size()) + 1) / 2 : Vector2Int(texture.Size());
    const bool isColor = texture.Format() == TextureFormat::Color;
    const bool hasMipmaps = isColor && !pixels.empty();
    const GLint wrap = texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE;

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, hasMipmaps ? kDeepestMipmap - (isHalved ? 1 : 0) : 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexImage2D(GL_TEXTURE_2D, 0, isColor ? GL_RGBA8 : GL_R8, size.x, size.y, 0, isColor ? GL_RGBA : GL_RED,
                 GL_UNSIGNED_BYTE, pixels.empty() ? nullptr : pixels.data());
    if (hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace

GlTextures::GlTextures() : longestSide_(LongestTextureSide()) {}

GlTextures::~GlTextures() {
    for (auto& [id, copy] : copies_) {
        Release(copy);
    }
}

void GlTextures::Bind(const Texture& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    BindCopy(texture);
}

void GlTextures::BindAsTarget(const RenderTexture& texture) {
    Copy& copy = BindCopy(texture);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (copy.framebuffer != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
        return;
    }
    glGenRenderbuffers(1, &copy.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, copy.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.Width(), texture.Height());
    glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, copy.stencil);
}

GlTextures::Copy& GlTextures::BindCopy(const Texture& texture) {
    Copy& copy = copies_[texture.Serial()];
    copy.lastUsed = frame_;
    // An atlas page may be twice as tall as the least that a driver has to take.
    const bool isTooLarge = std::max(texture.Width(), texture.Height()) > longestSide_;
    const bool isHalved = texture.HasHalfSize() && (isTooLarge || IsScreenSmall());
    if (copy.texture != 0 && copy.version == texture.Version() && copy.isHalved == isHalved) {
        glBindTexture(GL_TEXTURE_2D, copy.texture);
        return copy;
    }
    Release(copy);
    glGenTextures(1, &copy.texture);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    copy.version = texture.Version();
    copy.isHalved = isHalved;
    Upload(texture, isHalved);
    return copy;
}

void GlTextures::DropUnused() {
    ++frame_;
    for (auto entry = copies_.begin(); entry != copies_.end();) {
        if (frame_ - entry->second.lastUsed > kFramesKeptUnused) {
            Release(entry->second);
            entry = copies_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void GlTextures::Release(Copy& copy) {
    glDeleteFramebuffers(1, &copy.framebuffer);
    glDeleteRenderbuffers(1, &copy.stencil);
    glDeleteTextures(1, &copy.texture);
    copy = {.lastUsed = copy.lastUsed};
}
