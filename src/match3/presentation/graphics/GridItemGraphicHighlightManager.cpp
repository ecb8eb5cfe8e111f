/*
 * Turns an item's highlight into a mesh tint, a sprite's alpha or a material property, each scaled
 * by maxHighlight. Follow also applies the present value, so the look does not wait for the next
 * change.
 */
#include "match3/presentation/graphics/GridItemGraphicHighlightManager.hpp"

#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/SpriteRenderer.hpp"

void GridItemGraphicHighlightManager::SetHighlight(float highlight) {
    _highlight = highlight;
    SetHighlight_Internal(highlight);
}

void GridItemGraphicHighlightManager::Follow(IGridItem& item) {
    item.HighlightChanged.Add(*this, &GridItemGraphicHighlightManager::SetHighlight);
    SetHighlight(item.Highlight());
}

void GridItemGraphicHighlightManager::Unfollow(IGridItem& item) {
    item.HighlightChanged.RemoveAll(*this);
}

void GridItemGraphicHighlightManager_MeshTinter::HandleCreated() {
    GridItemGraphicHighlightManager::HandleCreated();
    // SetHighlight_Internal reads these by renderer index, so they must be recorded before the
    // first highlight arrives.
    for (const Ref<MeshRenderer>& renderer : renderers) {
        baseColors.push_back(renderer->SharedMaterial().GetColor());
    }
}

void GridItemGraphicHighlightManager_MeshTinter::SetHighlight_Internal(float highlight) {
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        // Blends from the recorded colour, so repeated calls do not add up. At maxHighlight 0.75,
        // a highlight of 0.5 goes 0.375 of the way.
        renderers[i]->OwnMaterial().SetColor(Math::Lerp(baseColors[i], highlightColor, maxHighlight * highlight));
    }
}

void GridItemGraphicHighlightManager_SpriteAlphaSetter::SetHighlight_Internal(float value) {
    highlight->color.a = maxHighlight * value;
}

void GridItemGraphicHighlightManager_SpriteMaterialTintSetter::SetHighlight_Internal(float value) {
    highlight->overrides.SetFloat(Property::kHitEffectBlend, maxHighlight * value);
}
