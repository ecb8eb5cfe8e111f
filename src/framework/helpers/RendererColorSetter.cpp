#include "framework/helpers/RendererColorSetter.hpp"

#include "framework/helpers/MaterialProvider.hpp"
#include "platform/render/Renderer.hpp"

void RendererColorSetter::SetColor(Renderer& renderer, const Color& color, bool keepAlpha) {
    if (renderer.materials.empty()) {
        renderer.SetSharedMaterial(Material::Standard());
    }
    for (Ref<Material>& material : renderer.materials) {
        const Color tint = keepAlpha ? color.WithAlpha(material->GetColor().a) : color;
        material = MaterialProvider::GetMaterial(*material, tint);
    }
}

void RendererColorSetter::SetColorAll(const std::vector<Ref<Renderer>>& targets, const Color& color, bool keepAlpha) {
    for (const Ref<Renderer>& renderer : targets) {
        SetColor(*renderer, color, keepAlpha);
    }
}
