/*
 * Repainting scans the database's pairs in order and hands the list it finds to the renderer as
 * shared materials. A null result means no match.
 */
#include "kit/tools/RendererMaterialSetter.hpp"

#include "platform/render/Renderer.hpp"

namespace Kit {

const std::vector<Ref<Material>>* ColorToMaterialDatabase::GetMaterials(const ScriptableColor& color) const {
    for (const ColorMaterialPair& pair : colorMaterialPairs) {
        if (pair.Color().Get() == &color) {
            // The pointer leads into the database's own pair, so it holds only while the pairs
            // stay unchanged.
            return &pair.Materials();
        }
    }
    return nullptr;
}

void RendererMaterialSetter::SetColor(Renderer& renderer, const ScriptableColor& color) {
    if (const auto* materials = colorToMaterialDatabase->GetMaterials(color)) {
        renderer.SetSharedMaterials(*materials);
    }
}

void RendererMaterialSetter::SetColorAll(const std::vector<Ref<Renderer>>& list, const ScriptableColor& color) {
    for (const Ref<Renderer>& renderer : list) {
        SetColor(*renderer, color);
    }
}

}  // namespace Kit
