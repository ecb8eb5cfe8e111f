#pragma once

#include "platform/render/DrawList.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteGeometry.hpp"

/// Shows a sprite in the world, with the sprite's pivot at its object's origin.
class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color{1, 1, 1, 1};
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};  ///< In local units, when sliced or tiled. A simple sprite has its own size.
    bool flipX = false;
    bool flipY = false;

    /// What it covers in its object's space, before any flip.
    Rectangle LocalRect() const;

    void Draw(DrawList& list) override;
    void Prefetch() const override;

private:
    /// What the quads are made from: the sprite's look, by its edition, and the part of it shown.
    struct CutKey {
        std::uint64_t lookEdition = 0;
        Rectangle rect;
        SpriteDrawMode mode = SpriteDrawMode::Simple;
        float unitsPerPixel = 1;
        bool operator==(const CutKey&) const = default;
    };

    // Made again only when the cut changes; the memo serves the first paint.
    std::optional<CutKey> cutMade_;
    std::vector<Vertex> quads_;
    Rectangle solidPart_;
    DrawList::Memo memo_;
};

/// Adds a child that shows the named sprite, and is called after the name's last part.
SpriteRenderer& AddSprite(SceneObject& parent, std::string_view sprite, int order = 0, Vector2 position = {0, 0});
/// Shows the named sprite on the object itself.
SpriteRenderer& AttachSprite(SceneObject& object, std::string_view sprite, int order = 0);
