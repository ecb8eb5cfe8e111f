#pragma once

#include "platform/render/MaterialProperties.hpp"
#include "platform/scene/Assets.hpp"

struct Shader;

enum class BlendMode {
    Normal,
    Additive,  ///< Adds light: for glows and sparks.
};

/// How something is drawn: properties, a blend mode and perhaps a shader. It is shared by all who use it, and
/// defined like any asset: `Assets::Define<Material>("Dial", [](Material& dial) { dial.shader = ...; })`.
class Material : public Asset, public MaterialProperties {
public:
    /// What is used where no material is given.
    static Material& Standard();
    static Material& Additive();
    static Material& Grey();

    const Shader* shader = nullptr;
    BlendMode blend = BlendMode::Normal;

    /// A new material like this one, which lasts for the run.
    Material& Copy() const;
    void CopyFrom(const Material& other);
};
