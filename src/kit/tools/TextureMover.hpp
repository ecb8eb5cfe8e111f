#pragma once

#include "platform/scene/Component.hpp"

class Material;
class Renderer;

namespace Kit {

/// Scrolls the main texture of a renderer's first material, as water runs or a belt turns. It scrolls a copy of the
/// material of its own, so that others who draw with the same material stay still, and lets the copy go when it is
/// destroyed, giving the renderer its material back.
class TextureMover : public Component {
public:
    /// The one on this object when left empty.
    Ref<Renderer> renderer;
    /// Of the texture's offset, a second.
    Vector2 moveAmount{0, 0};

    /// What it scrolls: its copy while it lasts.
    Material* MovedMaterial() const { return copy_.Get(); }

protected:
    void HandleCreated() override;
    void HandleFrame() override;
    void HandleDestroyed() override;

private:
    Ref<Material> shared_;
    Ref<Material> copy_;
};

}  // namespace Kit
