#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class Sprite;
class Texture;

/// The name of a material property, reduced to a number that is quick to compare.
class PropertyId {
public:
    constexpr PropertyId() = default;
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    constexpr explicit PropertyId(std::string_view name) {
        for (const char letter : name) {
            hash_ = (hash_ ^ static_cast<std::uint8_t>(letter)) * kFnvPrime;
        }
    }

    bool operator==(const PropertyId&) const = default;

private:
    static constexpr std::uint64_t kFnvPrime = 0x100000001b3;
    std::uint64_t hash_ = 0xcbf29ce484222325;
};

/// What the standard look understands. None of these needs a shader, and only a change of "_MaskTex" to another
/// texture costs a draw call.
namespace Property {
inline constexpr PropertyId kColor = "_Color";                    ///< Multiplies the picture.
inline constexpr PropertyId kMainTex = "_MainTex";                ///< Takes the place of the renderer's texture.
inline constexpr PropertyId kMaskTex = "_MaskTex";                ///< Its alpha, laid over the sprite, cuts it out.
inline constexpr PropertyId kGrey = "_Grey";                      ///< From 0 (in colour) to 1.
inline constexpr PropertyId kHitEffectColor = "_HitEffectColor";  ///< White unless set.
inline constexpr PropertyId kHitEffectBlend = "_HitEffectBlend";  ///< From 0 to 1 (all in the hit colour).
/// For a lit material: the light along its outline, as seen by the viewer, whose alpha is its strength.
inline constexpr PropertyId kRimColor = "_RimColor";
}  // namespace Property

/// Named values that shape how something is drawn.
class MaterialProperties {
public:
    static constexpr Vector4 kPlainTiling{1, 1, 0, 0};

    struct Entry {
        PropertyId id;
        Vector4 value{0, 0, 0, 0};  ///< For a texture: its tiling, then its offset.
        std::vector<Vector4> array;
        Ref<Texture> texture;
    };

    /// 0 unless set.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    /// White unless set.
    Color GetColor(PropertyId id = Property::kColor) const;
    void SetColor(PropertyId id, const Color& color) { SetVector(id, {color.r, color.g, color.b, color.a}); }
    void SetColor(const Color& color) { SetColor(Property::kColor, color); }
    Vector4 GetVector(PropertyId id) const;
    void SetVector(PropertyId id, const Vector4& value) { Edit(id).value = value; }
    void SetVectorArray(PropertyId id, std::span<const Vector4> values);

    Ref<Texture> GetTexture(PropertyId id = Property::kMainTex) const;
    void SetTexture(PropertyId id, const Ref<Texture>& texture);
    /// Sets the sprite's texture, with the tiling and offset that pick the sprite out of it.
    void SetSprite(PropertyId id, const Sprite& sprite);
    Vector2 TextureTiling(PropertyId id = Property::kMainTex) const;
    void SetTextureTiling(PropertyId id, Vector2 tiling);
    Vector2 TextureOffset(PropertyId id = Property::kMainTex) const;
    void SetTextureOffset(PropertyId id, Vector2 offset);

    void Clear() {
        entries_.clear();
        NoteEdit();
    }
    const Entry* Find(PropertyId id) const;
    std::span<const Entry> Entries() const { return entries_; }
    /// Moves on whenever a property is set; two sets of properties with the same edition are equal.
    std::uint64_t Edition() const { return edition_; }

protected:
    void NoteEdit() { edition_ = ++editions; }

private:
    Entry& Edit(PropertyId id, const Vector4& initial = {0, 0, 0, 0});

    std::vector<Entry> entries_;
    static inline std::uint64_t editions = 0;
    std::uint64_t edition_ = 0;
};
