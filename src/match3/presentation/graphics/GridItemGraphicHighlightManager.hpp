#pragma once

#include "match3/presentation/graphics/GridContentGraphic.hpp"
#include "platform/core/Color.hpp"

class MeshRenderer;
class SpriteRenderer;

/// Mirrors an item's `Highlight`: full under the finger, pulsing in a hint.
class GridItemGraphicHighlightManager : public GridContentGraphicFollower<IGridItem> {
public:
    /// How strong the effect is at full highlight.
    float maxHighlight = 0.75f;

    float Highlight() const { return _highlight; }
    void SetHighlight(float highlight);

protected:
    virtual void SetHighlight_Internal(float highlight) = 0;

private:
    void Follow(IGridItem& item) final;
    void Unfollow(IGridItem& item) final;

    float _highlight = 0;
};

/// Blends meshes from their own colours towards `highlightColor`.
class GridItemGraphicHighlightManager_MeshTinter final : public GridItemGraphicHighlightManager {
public:
    Color highlightColor;
    std::vector<Ref<MeshRenderer>> renderers;

    void HandleCreated() override;

private:
    void SetHighlight_Internal(float highlight) override;

    std::vector<Color> baseColors;
};

/// Fades in a sprite that lies over the item.
class GridItemGraphicHighlightManager_SpriteAlphaSetter final : public GridItemGraphicHighlightManager {
public:
    Ref<SpriteRenderer> highlight;

private:
    void SetHighlight_Internal(float value) override;
};

/// Washes the item's own sprite with its hit colour.
class GridItemGraphicHighlightManager_SpriteMaterialTintSetter final : public GridItemGraphicHighlightManager {
public:
    Ref<SpriteRenderer> highlight;

private:
    void SetHighlight_Internal(float value) override;
};
