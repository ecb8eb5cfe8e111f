#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "platform/render/Material.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

class Renderer;

namespace Kit {

using Zyr::ScriptableValue::ScriptableColor;

/// Which materials paint something of a colour: a team's, a skin's. Colours are told apart by their assets, not by
/// their values, so two assets of one colour may paint differently.
class ColorToMaterialDatabase : public Asset {
public:
    struct ColorMaterialPair {
        Ref<ScriptableColor> color;
        std::vector<Ref<Material>> materials;

        const Ref<ScriptableColor>& Color() const { return color; }
        const std::vector<Ref<Material>>& Materials() const { return materials; }
    };

    std::vector<ColorMaterialPair> colorMaterialPairs;

    /// Those of the first pair for this very asset; null where none is for it.
    const std::vector<Ref<Material>>* GetMaterials(const ScriptableColor& color) const;
};

/// Repaints renderers in the materials that a database gives for a colour.
class RendererMaterialSetter : public Component {
public:
    std::vector<Ref<Renderer>> renderers;
    Ref<ColorToMaterialDatabase> colorToMaterialDatabase;

    /// A colour that the database does not know leaves the renderer as it is.
    void SetColor(Renderer& renderer, const ScriptableColor& color);
    void SetColorAll(const std::vector<Ref<Renderer>>& list, const ScriptableColor& color);
    void SetColorAll(const ScriptableColor& color) { SetColorAll(renderers, color); }
};

}  // namespace Kit
