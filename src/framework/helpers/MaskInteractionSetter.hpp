#pragma once

#include "platform/render/DrawList.hpp"
#include "platform/scene/Component.hpp"

class ParticleRenderer;
class SpriteRenderer;

/// Makes a `MaskInteractionSetter` pass over the renderers of this object.
class ExcludeFromMaskInteractionSetter : public Component {};

/// Decides, for all sprites and particles of an object at once, whether sprite masks cut them.
class MaskInteractionSetter : public Component {
public:
    ::MaskInteraction maskInteraction = ::MaskInteraction::None;
    bool includeChildren = true;
    bool setWhenCreated = true;
    bool setAtStart = false;
    bool setWhenEnabled = false;

    ::MaskInteraction MaskInteraction() const { return maskInteraction; }
    void SetMaskInteraction(::MaskInteraction interaction);
    void Set();
    /// Collects the renderers, inactive ones too. Those added afterwards are not covered.
    void InitializeComponents();

    void HandleCreated() override;
    void HandleStarted() override;
    void HandleEnabled() override;

private:
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    std::vector<Ref<ParticleRenderer>> particleSystemRenderers;
};
