#pragma once

#include "platform/core/Color.hpp"
#include "platform/scene/Component.hpp"

#include <map>
#include <unordered_map>

class Material;
class Texture;

/// Hands out shared copies of materials in another colour or texture. Each copy is kept for the rest of the run, so
/// this is for a palette, not for a fade.
class MaterialProvider : public Component {
public:
    static MaterialProvider& Instance();

    static Material& GetMaterial(Material& baseMaterial, const Color& color);
    static Material& GetMaterial(Material& baseMaterial, Texture& texture);

private:
    template <class Table>
    using ByMaterial = std::unordered_map<Ref<Material>, Table>;

    static inline Ref<MaterialProvider> _instance;

    ByMaterial<std::map<std::array<float, 4>, Ref<Material>>> allColorMaterialsDictionary;
    ByMaterial<std::unordered_map<Ref<Texture>, Ref<Material>>> allTextureMaterialsDictionary;
};
