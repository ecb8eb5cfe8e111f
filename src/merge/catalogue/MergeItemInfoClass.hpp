#pragma once

#include "platform/storage/JsonRecord.hpp"

#include <string>

/// The chains of merge items. The numbers are saved, and the names are part of saved keys.
enum class MergeItemEnum {
    // clang-format off
    Item1, Item2, Item3, Item4, Item5, Item6, Chest1, Item7, Item8, Item9, Item10, Item11, Item12, Item13, Item14,
    Item15, Item16, Item17, Item18, Item19, Item20, GemBag1, Crystal, PowerupBox,
    Special1, Special2, Special3, Special4, Special5, Special6, Special7, Special8, Special9, Special10, Item21
    // clang-format on
};

std::string ToString(MergeItemEnum type);

/// Selects a list of buy prices.
enum class MergeItemRarity { Normal, Special };

/// One level of one chain: what an item is, wherever it is kept.
struct MergeItemInfoClass {
    MergeItemEnum type = MergeItemEnum::Item1;
    int level = 1;

    bool operator==(const MergeItemInfoClass&) const = default;

    JSON_RECORD(type, level)
};
