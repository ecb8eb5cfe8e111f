/*
 * Defines the shared stock materials by name, copies materials, and numbers their looks for
 * comparison.
 */
#include "platform/render/Material.hpp"

#include "platform/scene/SceneObject.hpp"

Material& Material::Standard() {
    return Assets::Define<Material>("Standard Material");
}

Material& Material::Additive() {
    return Assets::Define<Material>("Additive Material", [](Material& light) { light.blend = BlendMode::Additive; });
}

Material& Material::Grey() {
    return Assets::Define<Material>("Grey Material", [](Material& grey) { grey.SetFloat(Property::kGrey, 1); });
}

Material& Material::Lit() {
    return Assets::Define<Material>("Lit Material", [](Material& lit) { lit.lit = true; });
}

Material& Material::Copy() const {
    Material& copy = Assets::Create<Material>(Name());
    copy.CopyFrom(*this);
    return copy;
}

// Writing `shader`, `blend` or `lit` directly does not move `Edition()`, so the look holds them
// beside it.
std::uint64_t Material::LookEdition() const {
    return lookEdition_.InRound(SceneObject::ChangeRound(), [this] { return Look{Edition(), shader, blend, lit}; });
}

void Material::CopyFrom(const Material& other) {
    MaterialProperties::operator=(other);
    shader = other.shader;
    blend = other.blend;
    lit = other.lit;
    // The assignment above took over the other's edition too; this gives the material a number of
    // its own.
    NoteEdit();
}
