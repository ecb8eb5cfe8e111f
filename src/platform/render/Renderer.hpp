#pragma once

#include "platform/render/Drawable.hpp"
#include "platform/render/Material.hpp"

#include <memory>
#include <vector>

/// A drawable of the world that is painted with materials. Disable it to hide it.
class Renderer : public Drawable {
public:
    /// It is drawn once with each. With none it has the standard look.
    std::vector<Ref<Material>> materials;
    /// Win over the materials' properties, for this renderer alone.
    MaterialProperties overrides;

    /// The first material, as others may be using it too.
    Material& SharedMaterial() const;
    void SetSharedMaterial(const Ref<Material>& material);
    /// The first material, replaced on first use by a copy that is this renderer's alone.
    Material& OwnMaterial();
    /// All its materials, as others may be using them too.
    const std::vector<Ref<Material>>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> list) { materials = std::move(list); }
    /// All its materials, each replaced on first use by a copy that is this renderer's alone; the first is
    /// `OwnMaterial`.
    std::vector<Ref<Material>>& OwnMaterials();

protected:
    /// An empty list to build vertices in. All renderers share it, so that it is soon large enough.
    static std::vector<Vertex>& ScratchVertices();

    /// Calls `draw` with a paint for each material.
    template <class Drawer>
    void ForEachPaint(const Texture* texture, const Color& tint, Drawer draw) const {
        if (materials.empty()) {
            draw(Paint{texture, nullptr, &overrides, tint});
        }
        for (const Ref<Material>& material : materials) {
            draw(Paint{texture, material.Get(), &overrides, tint});
        }
    }

private:
    std::unique_ptr<Material> ownMaterial_;
    /// The copies of the materials after the first.
    std::vector<std::unique_ptr<Material>> ownOthers_;
};
