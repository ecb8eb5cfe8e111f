#pragma once

#include "platform/core/Color.hpp"
#include "platform/scene/Component.hpp"

class Renderer;

/// Tints renderers by swapping their materials for shared tinted copies.
class RendererColorSetter : public Component {
public:
    std::vector<Ref<Renderer>> renderers;

    /// With `keepAlpha`, each material keeps its own alpha.
    static void SetColor(Renderer& renderer, const Color& color, bool keepAlpha);
    static void SetColorAll(const std::vector<Ref<Renderer>>& targets, const Color& color, bool keepAlpha);

    void SetColorAll(const Color& color, bool keepAlpha = false) { SetColorAll(renderers, color, keepAlpha); }
};
