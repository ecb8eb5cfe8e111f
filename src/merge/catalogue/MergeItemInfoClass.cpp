/*
 * Turns chain types into the names used in logs and saved keys.
 */
#include "merge/catalogue/MergeItemInfoClass.hpp"

#include "platform/core/Lists.hpp"

#include <array>

namespace {

// Indexed by the enum's number, so the order must match: Crystal is number 22 in both.
constexpr std::array kChainNames{
    "Item1",    "Item2",    "Item3",    "Item4",    "Item5",    "Item6",      "Chest1",    "Item7",    "Item8",
    "Item9",    "Item10",   "Item11",   "Item12",   "Item13",   "Item14",     "Item15",    "Item16",   "Item17",
    "Item18",   "Item19",   "Item20",   "GemBag1",  "Crystal",  "PowerupBox", "Special1",  "Special2", "Special3",
    "Special4", "Special5", "Special6", "Special7", "Special8", "Special9",   "Special10", "Item21",
};
// Catches a missing or extra name, but not two that are swapped.
static_assert(kChainNames.size() == static_cast<int>(MergeItemEnum::Item21) + 1);

}  // namespace

std::string ToString(MergeItemEnum type) {
    const int index = static_cast<int>(type);
    // A number outside the enum becomes its digits, so 40 gives "40".
    return Lists::HasIndex(kChainNames, index) ? kChainNames[index] : std::to_string(index);
}
