/*
 * Finds sprites by name in the shared library or wraps a whole texture in a new one, and works out
 * texture coordinates, single alpha values and a look number from a sprite's fields.
 */
#include "platform/render/Sprite.hpp"

#include "platform/render/Bitmap.hpp"
#include "platform/render/SpriteLibrary.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/SceneObject.hpp"

#include <algorithm>

Ref<Sprite> Sprite::Named(std::string_view name) {
    return SpriteLibrary::Shared().Get(name);
}

bool Sprite::Exists(std::string_view name) {
    return static_cast<bool>(SpriteLibrary::Shared().Find(name));
}

Ref<Sprite> Sprite::FromTexture(const Ref<Texture>& texture) {
    Sprite& sprite = Assets::Create<Sprite>(texture->Name());
    sprite.texture = texture;
    sprite.textureRect = {{0, 0}, texture->Size()};
    return sprite;
}

Ref<Sprite> Sprite::Decode(std::string_view bytes) {
    auto bitmap = Bitmap::Decode(bytes);
    return bitmap ? FromTexture(Assets::Create<Texture>("Decoded picture", std::move(*bitmap))) : nullptr;
}

Rectangle Sprite::UvRect() const {
    return {textureRect.min / texture->Size(), textureRect.size / texture->Size()};
}

std::uint64_t Sprite::LookEdition() const {
    return lookEdition_.InRound(SceneObject::ChangeRound(), [this] {
        // `UvRect` divides by the texture's size, so a sprite without a texture gets an empty
        // rectangle here.
        const Texture* shown = texture.Get();
        return Cut{shown, shown ? UvRect() : Rectangle{}, textureRect, border, solidMargins};
    });
}

float Sprite::AlphaAt(Vector2 point) const {
    // The point counts up from the bottom but pixel rows count down from the top. On a sprite 10
    // pixels high, y = 1 gives row 0, and y = 0 gives 10, clamped to 9 to stay inside the cut.
    const Vector2 pixel = glm::clamp(Vector2(point.x, 1 - point.y) * PixelSize(), Vector2(0), PixelSize() - 1.0f);
    return texture->AlphaAt(static_cast<int>(textureRect.min.x + pixel.x),
                            static_cast<int>(textureRect.min.y + pixel.y));
}
