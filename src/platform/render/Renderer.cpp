/*
 * Gives a renderer private copies of its materials on request, by replacing entries of its list,
 * so that changing them leaves other users of the originals alone.
 */
#include "platform/render/Renderer.hpp"

#include <algorithm>

Material& Renderer::SharedMaterial() const {
    return !materials.empty() && materials.front() ? *materials.front() : Material::Standard();
}

void Renderer::SetSharedMaterial(const Ref<Material>& material) {
    if (materials.empty()) {
        materials.emplace_back();
    }
    materials.front() = material;
}

Material& Renderer::OwnMaterial() {
    if (!ownMaterial_) {
        ownMaterial_ = std::make_unique<Material>();
    }
    // A first entry set since the last call is copied into the same own material, so references
    // handed out before stay valid but show the new look.
    if (const Material& shared = SharedMaterial(); &shared != ownMaterial_.get()) {
        ownMaterial_->CopyFrom(shared);
        SetSharedMaterial(*ownMaterial_);
    }
    return *ownMaterial_;
}

std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    OwnMaterial();
    // The first entry is done above; one that is already a copy is skipped, so changes made to it
    // survive.
    for (std::size_t i = 1; i < materials.size(); ++i) {
        const auto isThisOne = [&](const std::unique_ptr<Material>& own) { return own.get() == materials[i].Get(); };
        if (std::ranges::any_of(ownOthers_, isThisOne)) {
            continue;
        }
        const Material& shared = materials[i] ? *materials[i] : Material::Standard();
        auto& copy = ownOthers_.emplace_back(std::make_unique<Material>());
        copy->CopyFrom(shared);
        materials[i] = *copy;
    }
    return materials;
}

std::vector<Vertex>& Renderer::ScratchVertices() {
    // Callers must be done with the list before it is asked for again, as that empties it.
    static std::vector<Vertex> vertices;
    vertices.clear();
    return vertices;
}
