#include "framework/helpers/MaterialProvider.hpp"

#include "framework/utilities/PersistentInstance.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Texture.hpp"

MaterialProvider& MaterialProvider::Instance() {
    return PersistentInstance(_instance, "_MaterialProvider");
}

Material& MaterialProvider::GetMaterial(Material& baseMaterial, const Color& color) {
    Ref<Material>& copy = Instance().allColorMaterialsDictionary[baseMaterial][{color.r, color.g, color.b, color.a}];
    if (!copy) {
        copy = baseMaterial.Copy();
        copy->SetColor(color);
    }
    return *copy;
}

Material& MaterialProvider::GetMaterial(Material& baseMaterial, Texture& texture) {
    Ref<Material>& copy = Instance().allTextureMaterialsDictionary[baseMaterial][texture];
    if (!copy) {
        copy = baseMaterial.Copy();
        copy->SetTexture(Property::kMainTex, texture);
    }
    return *copy;
}
