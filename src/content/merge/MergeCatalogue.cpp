/*
 * Turns one table of item chains into the catalogue that the garden reads, and answers questions
 * about items by name. MakeChain expands a row into a full entry with its pictures, unlock
 * conditions, template and prices. The chest contents refer to the finished catalogue, while
 * MergeItemNamed searches the table itself and does not need the catalogue. Pictures, entries and
 * name lookup all follow the table, so its rows and the picture names have to agree.
 */
#include "content/merge/MergeCatalogue.hpp"

#include "content/match3/LevelAssets.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeItems.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/catalogue/ChestHolderScriptable.hpp"
#include "merge/catalogue/MergeItemHolderClass.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Strings.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Assets.hpp"
#include "services/saved/SavedValues.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using enum MergeItemEnum;

/// What the player must have reached before a chain turns up in chests and offers.
struct Unlock {
    // The defaults ask for nothing beyond the first level of world 1, so Unlock{} describes a
    // chain that needs no progress.
    int world = 1;
    int level = 1;
    int stars = 0;
};

struct ChainRow {
    MergeItemEnum type;
    // Both the start of the picture names and the key for MergeItemNamed. It must be unique and
    // hold no underscore, as names are split there; hence the hyphen in "powerup-box".
    std::string_view art;
    const char* term;
    // Levels count from 1, and each needs a picture: 6 for "tea" means tea_1 to tea_6.
    int levels;
    /// None for what is only ever found behind locks, or won.
    std::optional<Unlock> unlock;
};

// clang-format off
constexpr ChainRow kChains[] = {
    {Item1,      "narenj",      "Merge/Chain/Narenj",     6, Unlock{}},
    {Item2,      "tea",         "Merge/Chain/Tea",        6, Unlock{}},
    {Item3,      "rose",        "Merge/Chain/Rose",       5, Unlock{.level = 3}},
    {Item4,      "pottery",     "Merge/Chain/Pottery",    5, Unlock{.level = 6, .stars = 100}},
    {Item5,      "light",       "Merge/Chain/Light",      5, Unlock{.level = 10, .stars = 250}},
    {Item6,      "fruit",       "Merge/Chain/Fruit",      5, Unlock{.level = 15, .stars = 400}},
    {Item7,      "bird",        "Merge/Chain/Bird",       5, Unlock{.level = 22, .stars = 650}},
    {Special1,   "jewel",       "Merge/Chain/Jewel",      5, Unlock{.level = 12}},
    {Item8,      "bakery",      "Merge/Chain/Bakery",     5, Unlock{.world = 2}},
    {Item9,      "carpet",      "Merge/Chain/Carpet",     5, Unlock{.world = 2}},
    {Item10,     "pond",        "Merge/Chain/Pond",       5, Unlock{.world = 2, .stars = 1250}},
    {Item11,     "music",       "Merge/Chain/Music",      5, Unlock{.world = 2, .stars = 1600}},
    {Item12,     "tile",        "Merge/Chain/Tile",       5, Unlock{.world = 2, .stars = 1850}},
    {Item13,     "critter",     "Merge/Chain/Critter",    5, Unlock{.world = 2, .stars = 2100}},
    {Special2,   "poetry",      "Merge/Chain/Poetry",     5, Unlock{.world = 2}},
    {Crystal,    "crystal",     "Merge/Chain/Crystal",    3, {}},
    {PowerupBox, "powerup-box", "Merge/Chain/PowerupBox", 3, {}},
    {GemBag1,    "gem-bag",     "Merge/Chain/GemBag",     1, {}},
    {Chest1,     "chest",       "Merge/Chain/Chest",      1, {}},
};
// clang-format on

MergeItemHolderClass MakeChain(const ChainRow& row) {
    MergeItemHolderClass chain;
    chain.type = row.type;
    chain.itemName = row.term;
    // The unlock alone decides this. Crystal and PowerupBox have three levels, yet get false
    // because their rows have no unlock.
    chain.isMergable = row.unlock.has_value();
    // A chain without an unlock gets the same numbers as one that is open from the start, so only
    // isMergable tells the two apart.
    const Unlock unlock = row.unlock.value_or(Unlock());
    chain.worldOpen = unlock.world;
    chain.unlockLevel = unlock.level;
    chain.starOpen = unlock.stars;
    for (int level = 1; level <= row.levels; ++level) {
        // Level 3 of "tea" becomes "merge/items/tea_3" and lands at index 2.
        chain.sprites.push_back(Sprite::Named(fmt::format("merge/items/{}_{}", row.art, level)));
    }
    // Null for chains without a template of their own, which is why the catalogue also carries a
    // default one.
    chain.GridItemTemplate = SpecialItemTemplate(row.type);
    if (row.type == Special1 || row.type == Special2 || row.type == Crystal) {
        // Five prices match the five levels of the jewel and poetry chains; crystal has three
        // levels. A longer chain in this group needs a longer list.
        chain.uniqueSellPrices = {5, 16, 50, 160, 500};
    }
    return chain;
}

}  // namespace

MergeItemHolderScriptable& MergeCatalogue() {
    return Assets::Define<MergeItemHolderScriptable>("MergeCatalogue", [](MergeItemHolderScriptable& catalogue) {
        for (const ChainRow& row : kChains) {
            catalogue.mergeItems.push_back(MakeChain(row));
        }
        catalogue.playMatch3Holder = LevelHolder();
        catalogue._gridItemDefault = PlainItemTemplate();
        catalogue.rowDirection = {kMergeCellSize, 0, 0};
        // Steps along this direction go towards negative y: two steps along the row direction and
        // three along this one lead to (200, -300).
        catalogue.columnDirection = {0, -kMergeCellSize, 0};
        catalogue.saveInt_star = StarsEarned();
        catalogue.FoundItemGemReward = 2;
        // This list and the two buying lists have six entries, as many as the longest chains have
        // levels. A chain with a seventh level needs all three extended.
        catalogue.sellPrices = {1, 4, 14, 45, 140, 450};
        catalogue.normalItemBuyPrices = {30, 55, 85, 220, 600, 1600};
        catalogue.specialItemBuyPrices = {80, 150, 230, 600, 1600, 4000};
    });
}

ChestHolderScriptable& ChestContents() {
    return Assets::Define<ChestHolderScriptable>("ChestContents", [](ChestHolderScriptable& chest) {
        chest.itemHolder = MergeCatalogue();
        // Both chains have an unlock, so isMergable does not set them apart from ordinary ones,
        // and they are listed by type.
        chest.ChestExceptionList = {Special1, Special2};
        // Mostly two chains, and now and then one or three.
        chest.normalChestTypeChance = AnimationCurve::Linear(0, 1.3f, 1, 3);
    });
}

MergeItemInfoClass MergeItemNamed(std::string_view name) {
    const std::vector<std::string> parts = Strings::Split(name, '_');
    const auto row = std::ranges::find(kChains, parts.front(), &ChainRow::art);
    // Text that is no number becomes 0, which the range check below turns down. "tea" without a
    // level ends up there too, since its first and last part are the same.
    const int level = Strings::ParseInt(parts.back()).value_or(0);
    // The test for the end of the table has to come first, because row->levels may not be read
    // there. The return below relies on Fail not coming back.
    if (row == std::end(kChains) || level < 1 || level > row->levels) {
        Fail("There is no merge item named {}", name);
    }
    return {row->type, level};
}
