/*
 * Keeps the properties in an unsorted list that is searched by id. Reading goes through `Find` and
 * falls back to a default, while setting goes through `Edit`, which takes a new edition and adds
 * the entry if there is none.
 */
#include "platform/render/MaterialProperties.hpp"

#include "platform/render/Sprite.hpp"
#include "platform/render/Texture.hpp"

#include <algorithm>

Color MaterialProperties::GetColor(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? Color{entry->value.x, entry->value.y, entry->value.z, entry->value.w} : Color{1, 1, 1, 1};
}

Vector4 MaterialProperties::GetVector(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->value : Vector4(0);
}

void MaterialProperties::SetVectorArray(PropertyId id, std::span<const Vector4> values) {
    Edit(id).array.assign(values.begin(), values.end());
}

Ref<Texture> MaterialProperties::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->texture : nullptr;
}

// The plain tiling is only for a new entry; one that exists keeps its tiling and offset when the
// texture changes.
void MaterialProperties::SetTexture(PropertyId id, const Ref<Texture>& texture) {
    Edit(id, kPlainTiling).texture = texture;
}

void MaterialProperties::SetSprite(PropertyId id, const Sprite& sprite) {
    const Rectangle uv = sprite.UvRect();
    SetTexture(id, sprite.texture);
    SetVector(id, {uv.size, uv.min});
}

Vector2 MaterialProperties::TextureTiling(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? Vector2(entry->value) : Vector2(1);
}

// Tiling and offset share one vector, so each setter reads the other half back first. On an unset
// property, a tiling of (2, 2) gives {2, 2, 0, 0}.
void MaterialProperties::SetTextureTiling(PropertyId id, Vector2 tiling) {
    SetVector(id, {tiling, TextureOffset(id)});
}

Vector2 MaterialProperties::TextureOffset(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.z, value.w};
}

void MaterialProperties::SetTextureOffset(PropertyId id, Vector2 offset) {
    SetVector(id, {TextureTiling(id), offset});
}

const MaterialProperties::Entry* MaterialProperties::Find(PropertyId id) const {
    const auto found = std::ranges::find(entries_, id, &Entry::id);
    return found != entries_.end() ? &*found : nullptr;
}

// The edition moves on even if the same value is set again. The reference holds only until another
// entry is added or the list is cleared, as the entries may move.
MaterialProperties::Entry& MaterialProperties::Edit(PropertyId id, const Vector4& initial) {
    NoteEdit();
    const auto found = std::ranges::find(entries_, id, &Entry::id);
    return found != entries_.end() ? *found : entries_.emplace_back(Entry{.id = id, .value = initial});
}
