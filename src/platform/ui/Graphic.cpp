#include "platform/ui/Graphic.hpp"

#include "platform/render/Material.hpp"
#include "platform/ui/Canvas.hpp"

Canvas* Graphic::FindCanvas() const {
    return Object().FindInParents<Canvas>();
}

Graphic::CommonLook Graphic::PresentCommonLook() const {
    return {color, material.Get(), material ? material->Edition() : 0};
}

std::optional<Graphic::SpriteLook> Graphic::LookOf(const Sprite* sprite) {
    if (!sprite) {
        return std::nullopt;
    }
    const Texture* texture = sprite->texture.Get();
    return SpriteLook{texture, texture ? sprite->UvRect() : Rectangle{}, sprite->textureRect, sprite->border,
                      sprite->solidMargins};
}
