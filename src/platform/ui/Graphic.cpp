#include "platform/ui/Graphic.hpp"

#include "platform/render/Material.hpp"
#include "platform/ui/Canvas.hpp"

Canvas* Graphic::FindCanvas() const {
    return Object().FindInParents<Canvas>();
}

Graphic::CommonLook Graphic::PresentCommonLook() const {
    const Material* look = material.Get();
    return {color, look, look ? look->Edition() : 0, look ? look->shader : nullptr,
            look ? look->blend : BlendMode::Normal};
}

std::optional<Graphic::SpriteLook> Graphic::LookOf(const Sprite* sprite) {
    if (!sprite) {
        return std::nullopt;
    }
    const Texture* texture = sprite->texture.Get();
    return SpriteLook{texture, texture ? sprite->UvRect() : Rectangle{}, sprite->textureRect, sprite->border,
                      sprite->solidMargins};
}
