#include "kit/tools/TextureMover.hpp"

#include "platform/render/Renderer.hpp"

namespace Kit {

void TextureMover::HandleCreated() {
    if (!renderer) {
        renderer = Object().Find<Renderer>();
    }
    if (!renderer) {
        return;
    }
    shared_ = renderer->SharedMaterial();
    copy_ = shared_->Copy();
    renderer->SetSharedMaterial(copy_);
}

void TextureMover::HandleFrame() {
    if (copy_) {
        copy_->SetTextureOffset(Property::kMainTex,
                                copy_->TextureOffset(Property::kMainTex) + moveAmount * Time::Delta());
    }
}

void TextureMover::HandleDestroyed() {
    if (!copy_) {
        return;
    }
    // The shared material may be drawn by many others: only the copy is ours to let go.
    if (renderer && !renderer->materials.empty() && renderer->materials.front() == copy_) {
        renderer->SetSharedMaterial(shared_);
    }
    Assets::Release(*copy_);
}

}  // namespace Kit
