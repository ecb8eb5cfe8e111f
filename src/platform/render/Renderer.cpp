#include "platform/render/Renderer.hpp"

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
    if (const Material& shared = SharedMaterial(); &shared != ownMaterial_.get()) {
        ownMaterial_->CopyFrom(shared);
        SetSharedMaterial(*ownMaterial_);
    }
    return *ownMaterial_;
}

std::vector<Vertex>& Renderer::ScratchVertices() {
    static std::vector<Vertex> vertices;
    vertices.clear();
    return vertices;
}
