#pragma once

#include "platform/render/MaterialProperties.hpp"
#include "platform/render/SharedEdition.hpp"
#include "platform/scene/Assets.hpp"

struct Shader;

enum class BlendMode {
    Normal,
    Additive,  ///< Adds light: for glows and sparks.
};

/// How something is drawn: properties, a blend mode and perhaps a shader. It is shared by all who use it, and
/// defined like any asset: `Assets::Define<Material>("Dial", [](Material& dial) { dial.shader = ...; })`.
///
/// A lit material shades a mesh by the scene's `Sun`: it is opaque, hides what lies behind it by depth, shows only
/// the faces turned towards the viewer, and reads "_Color", "_MainTex" (with its tiling and offset) and "_RimColor".
///
///     Material& bark = Material::Lit().Copy();
///     bark.SetColor(Palette::kBark);
///     renderer.SetSharedMaterials({bark, glow});  // a glow drawn over the lit faces
class Material : public Asset, public MaterialProperties {
public:
    /// What is used where no material is given.
    static Material& Standard();
    static Material& Additive();
    static Material& Grey();
    /// White, lit by the sun, with a soft rim.
    static Material& Lit();

    const Shader* shader = nullptr;
    BlendMode blend = BlendMode::Normal;
    /// Shaded by the sun in the depth-tested pass. Its shader and blend mode are not used.
    bool lit = false;

    /// A new material like this one, which lasts for the run.
    Material& Copy() const;
    void CopyFrom(const Material& other);

    /// Names its look: its properties, shader and blend mode, as they were when this change round first asked. See
    /// `SharedEdition`.
    std::uint64_t LookEdition() const;

private:
    struct Look {
        std::uint64_t properties = 0;
        const Shader* shader = nullptr;
        BlendMode blend = BlendMode::Normal;
        bool lit = false;
        bool operator==(const Look&) const = default;
    };

    mutable SharedEdition<Look> lookEdition_;
};
