#pragma once

#include "platform/core/Math.hpp"
#include "platform/render/SharedEdition.hpp"
#include "platform/scene/Assets.hpp"

#include <optional>
#include <string_view>

class Texture;

/// A picture: a part of a texture with an origin, a scale, and the borders that keep their size when it is sliced.
class Sprite : public Asset {
public:
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
        bool operator==(const Border&) const = default;
    };

    /// The baked picture "group/.../name". A name that does not exist is a failure, and gives a glaring stand-in.
    static Ref<Sprite> Named(std::string_view name);
    static bool Exists(std::string_view name);
    /// Shows the whole of a texture.
    static Ref<Sprite> FromTexture(const Ref<Texture>& texture);
    /// From the bytes of a PNG or JPEG file; none when they cannot be read as one.
    static Ref<Sprite> Decode(std::string_view bytes);

    Ref<Texture> texture;
    Rectangle textureRect;      ///< In pixels, from the texture's top left: `min` is its top left corner.
    Border border;              ///< In pixels.
    Vector2 pivot{0.5f, 0.5f};  ///< From 0,0 at the bottom left to 1,1.
    float pixelsPerUnit = 100;
    /// In pixels, round a part that is wholly opaque, if it is known to have one.
    std::optional<Border> solidMargins;

    Vector2 PixelSize() const { return textureRect.size; }
    /// In world units.
    Vector2 Size() const { return PixelSize() / pixelsPerUnit; }
    /// `textureRect` in texture coordinates.
    Rectangle UvRect() const;
    /// At a point from 0,0 at the bottom left to 1,1.
    float AlphaAt(Vector2 point) const;

    /// Names what an interface picture takes from it: its texture, cut and borders, but not its pivot or pixels per
    /// unit, as they were when this change round first asked. See `SharedEdition`.
    std::uint64_t LookEdition() const;

private:
    /// What a picture is drawn from.
    struct Cut {
        const Texture* texture = nullptr;
        Rectangle uv;
        Rectangle textureRect;
        Border border;
        std::optional<Border> solidMargins;
        bool operator==(const Cut&) const = default;
    };

    mutable SharedEdition<Cut> lookEdition_;
};
