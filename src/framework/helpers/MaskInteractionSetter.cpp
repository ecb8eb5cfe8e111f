#include "framework/helpers/MaskInteractionSetter.hpp"

#include "platform/particles/ParticleRenderer.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {

template <class T>
std::vector<Ref<T>> Collect(const SceneObject& object, bool includeChildren) {
    std::vector<T*> found =
        includeChildren ? object.FindAllInChildren<T>(Search::IncludeInactive) : object.FindAll<T>();
    std::erase_if(found, [](const Component* renderer) {
        return renderer->Object().Find<ExcludeFromMaskInteractionSetter>() != nullptr;
    });
    return {found.begin(), found.end()};
}

template <class T>
void Apply(const std::vector<Ref<T>>& renderers, MaskInteraction interaction) {
    for (const Ref<T>& renderer : renderers) {
        if (renderer) {
            renderer->maskInteraction = interaction;
        }
    }
}

}  // namespace

void MaskInteractionSetter::SetMaskInteraction(::MaskInteraction interaction) {
    maskInteraction = interaction;
    Set();
}

void MaskInteractionSetter::Set() {
    Apply(spriteRenderers, maskInteraction);
    Apply(particleSystemRenderers, maskInteraction);
}

void MaskInteractionSetter::InitializeComponents() {
    spriteRenderers = Collect<SpriteRenderer>(Object(), includeChildren);
    particleSystemRenderers = Collect<ParticleRenderer>(Object(), includeChildren);
}

void MaskInteractionSetter::HandleCreated() {
    InitializeComponents();
    if (setWhenCreated) {
        Set();
    }
}

void MaskInteractionSetter::HandleStarted() {
    if (setAtStart) {
        Set();
    }
}

void MaskInteractionSetter::HandleEnabled() {
    if (setWhenEnabled) {
        Set();
    }
}
