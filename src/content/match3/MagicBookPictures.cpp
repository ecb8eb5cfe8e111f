/*
 * Supplies the pictures of the magic book: the book itself by stage, and its powerups by item
 * type.
 */
#include "content/match3/MagicBookPictures.hpp"

#include "platform/render/Sprite.hpp"
#include "platform/scene/Assets.hpp"

using Zyr::ScriptableValue::ScriptableSpriteList;

ScriptableSpriteList& MagicBookPictures() {
    return Assets::Define<ScriptableSpriteList>("MagicBookPictures", [](ScriptableSpriteList& pictures) {
        // In the order of the stages that `MagicBook` defines, one picture for each.
        pictures.value = {Sprite::Named("board/magic_book_1"), Sprite::Named("board/magic_book_2"),
                          Sprite::Named("board/magic_book_3")};
    });
}

std::vector<MagicBookPowerupHolder::PowerupSprite> MagicBookPowerupPictures() {
    // Covers the four types that the stages of `MagicBook` use. A type added there needs an entry
    // here.
    return {{ItemTypeEnum::LineClearer, Sprite::Named("board/powerups/rocket_vertical")},
            {ItemTypeEnum::AreaClearer, Sprite::Named("board/powerups/bomb")},
            {ItemTypeEnum::ColorClearer, Sprite::Named("board/powerups/orb")},
            {ItemTypeEnum::FlyingClearer, Sprite::Named("board/powerups/pinwheel")}};
}
