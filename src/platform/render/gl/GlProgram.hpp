#pragma once

#include "platform/render/MaterialProperties.hpp"

#include <vector>

struct Shader;

/// One compiled variant of the standard shader. It holds only the samplers and steps that its batches use, because a
/// software rasteriser pays for all of them at every pixel.
class GlProgram {
public:
    /// Texture units. The pictures take the first ones, the textures of a material's shader follow the last.
    static constexpr int kGlyphUnit = 3;
    static constexpr int kCutoutUnit = 4;
    static constexpr int kFirstMaterialUnit = 5;

    struct Variant {
        int pictureCount = 0;
        bool glyphs = false;
        bool cutout = false;
        bool maskShape = false;
        /// Its view divides by the distance, which then decides the depth too.
        bool perspective = false;
        const Shader* shader = nullptr;
        bool operator==(const Variant&) const = default;
    };

    struct Uniform {
        PropertyId property;
        bool isTiling = false;  ///< Takes a texture's tiling and offset, not the texture.
        int location = -1;
        unsigned type = 0;
        int length = 0;
    };

    /// Throws with the compiler's message when the shader is faulty.
    explicit GlProgram(const Variant& variant);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    const Variant& Kind() const { return variant_; }
    void Use(const Matrix4& worldToClip, bool upsideDown, int firstVertex) const;
    /// The uniforms that the variant's own shader declares.
    const std::vector<Uniform>& MaterialUniforms() const { return materialUniforms_; }

private:
    void FindUniforms();

    Variant variant_;
    unsigned name_ = 0;
    int worldToClipLocation_ = -1;
    int upwardsLocation_ = -1;
    int firstVertexLocation_ = -1;
    std::vector<Uniform> materialUniforms_;
};
