#include "platform/render/SpriteLibrary.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/Paths.hpp"
#include "platform/core/RunState.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/render/Texture.hpp"

#include <fmt/core.h>
#include <fstream>
#include <optional>

namespace {

Ref<Texture> ReadPage(std::istream& index, const std::filesystem::path& folder) {
    std::string file;
    int width = 0;
    int height = 0;
    index >> file >> width >> height;
    return Assets::Create<Texture>(file, width, height, folder / file);
}

Sprite& ReadSprite(std::istream& index, const Ref<Texture>& page) {
    // The fields are told apart by position and white space alone, so their order must match the
    // index and a name cannot contain a space.
    std::string name;
    index >> name;
    Sprite& sprite = Assets::Create<Sprite>(name);
    sprite.texture = page;
    index >> sprite.textureRect.min.x >> sprite.textureRect.min.y;
    index >> sprite.textureRect.size.x >> sprite.textureRect.size.y;
    index >> sprite.border.left >> sprite.border.bottom >> sprite.border.right >> sprite.border.top;
    index >> sprite.pivot.x >> sprite.pivot.y >> sprite.pixelsPerUnit;
    return sprite;
}

Ref<Sprite> MakeMagentaSquare() {
    Ref<Sprite> sprite = Sprite::FromTexture(Assets::Create<Texture>("Missing", Bitmap{1, 1, {255, 0, 255, 255}}));
    sprite->pixelsPerUnit = 1;
    return sprite;
}

}  // namespace

SpriteLibrary& SpriteLibrary::Shared() {
    // The library has no default constructor, so an empty optional holds its place until the first
    // call.
    static RunState<std::optional<SpriteLibrary>> library;
    return library->has_value() ? library->value() : library->emplace(Paths::Baked("art"));
}

Ref<Sprite> SpriteLibrary::Find(std::string_view name) {
    // For "hero/run/1" the group is "hero". A name without a slash is its own group, as `substr`
    // then takes all of it.
    const std::string_view group = name.substr(0, name.find('/'));
    if (!groupsRead_.contains(group)) {
        ReadIndex(group);
    }
    const auto found = sprites_.find(name);
    return found != sprites_.end() ? found->second : nullptr;
}

Ref<Sprite> SpriteLibrary::Get(std::string_view name) {
    if (Ref<Sprite> sprite = Find(name)) {
        return sprite;
    }
    Failures::Report(fmt::format("There is no sprite \"{}\"", name));
    if (!standIn_) {
        standIn_ = MakeMagentaSquare();
    }
    return standIn_;
}

void SpriteLibrary::ReadIndex(std::string_view group) {
    // Noted before the file is opened, so a group without an index is tried once and its sprites
    // are simply not found.
    groupsRead_.emplace(group);
    std::ifstream index(folder_ / fmt::format("{}.atlas", group));
    Ref<Texture> page;
    Ref<Sprite> sprite;
    // A record is a keyword and its fields. A sprite takes the latest page and "solid" the latest
    // sprite, so each must come after what it refers to.
    for (std::string record; index >> record;) {
        if (record == "page") {
            page = ReadPage(index, folder_);
        } else if (record == "sprite") {
            sprite = ReadSprite(index, page);
            // If a name comes twice, the map keeps the first sprite.
            sprites_.emplace(sprite->Name(), sprite);
        } else if (record == "solid") {
            Sprite::Border& margins = sprite->solidMargins.emplace(Sprite::Border{});
            index >> margins.left >> margins.bottom >> margins.right >> margins.top;
        }
    }
}
