#include "platform/render/Material.hpp"

Material& Material::Standard() {
    return Assets::Define<Material>("Standard Material");
}

Material& Material::Additive() {
    return Assets::Define<Material>("Additive Material", [](Material& light) { light.blend = BlendMode::Additive; });
}

Material& Material::Grey() {
    return Assets::Define<Material>("Grey Material", [](Material& grey) { grey.SetFloat(Property::kGrey, 1); });
}

Material& Material::Copy() const {
    Material& copy = Assets::Create<Material>(Name());
    copy.CopyFrom(*this);
    return copy;
}

void Material::CopyFrom(const Material& other) {
    MaterialProperties::operator=(other);
    shader = other.shader;
    blend = other.blend;
    NoteEdit();
}
