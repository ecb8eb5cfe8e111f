/*
 * Draws a sprite as quads in its object's space, and keeps the quads and their opaque part until
 * the key they were made from changes. Two helpers put such a renderer on a new child or on an
 * existing object.
 */
#include "platform/render/SpriteRenderer.hpp"

#include "platform/core/Cache.hpp"
#include "platform/render/Texture.hpp"

Rectangle SpriteRenderer::LocalRect() const {
    if (!sprite) {
        return {};
    }
    const Vector2 shown = drawMode == SpriteDrawMode::Simple ? sprite->Size() : size;
    return {-sprite->pivot * shown, shown};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) {
        return;
    }
    const Rectangle rect = LocalRect();
    const float unitsPerPixel = 1 / sprite->pixelsPerUnit;
    // The sprite's edition stands for its texture, cut and borders, which are not read again while it holds.
    if (const CutKey cut{sprite->LookEdition(), rect, drawMode, unitsPerPixel}; cutMade_ != cut) {
        // The key stays empty until both results are made, so if an exception cuts this short, the
        // next draw starts afresh.
        cutMade_.reset();
        memo_.Forget();
        quads_.clear();
        AppendSpriteQuads(quads_, *sprite, rect, drawMode, unitsPerPixel);
        solidPart_ = SolidPartOf(*sprite, rect, drawMode, unitsPerPixel);
        cutMade_ = cut;
    }
    Matrix4 toWorld = Object().LocalToWorld();
    // Turning the x or y axis round mirrors the sprite about its pivot, and the kept quads still
    // serve.
    toWorld[0] *= flipX ? -1.0f : 1.0f;
    toWorld[1] *= flipY ? -1.0f : 1.0f;
    bool isFirst = true;
    ForEachPaint(sprite->texture.Get(), color, [&](Paint paint) {
        paint.solidPart = solidPart_;
        list.AddQuads(quads_, toWorld, paint, std::exchange(isFirst, false) ? &memo_ : nullptr);
    });
}

void SpriteRenderer::Prefetch() const {
    Drawable::Prefetch();
    if (const Sprite* shown = sprite.Get()) {
        Cache::FetchWhole(*shown);
    }
    memo_.Prefetch();
}

SpriteRenderer& AddSprite(SceneObject& parent, std::string_view sprite, int order, Vector2 position) {
    // "ui/star" names the child "star". Without a slash, `rfind` gives `npos`, which wraps to 0
    // when one is added, and the whole name is used.
    SceneObject& child = parent.AddChild(std::string(sprite.substr(sprite.rfind('/') + 1)));
    child.SetLocalPosition({position, 0});
    return AttachSprite(child, sprite, order);
}

SpriteRenderer& AttachSprite(SceneObject& object, std::string_view sprite, int order) {
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = Sprite::Named(sprite);
    renderer.sortingOrder = order;
    return renderer;
}
