#pragma once

#include "merge/catalogue/MergeItemInfoClass.hpp"

#include <string_view>

class ChestHolderScriptable;
class MergeItemHolderScriptable;

/// The width and height of a cell of the garden, in world units.
constexpr float kMergeCellSize = 100;

MergeItemHolderScriptable& MergeCatalogue();
ChestHolderScriptable& ChestContents();

/// The item whose picture is "merge/items/" followed by `name`, such as "tea_3". An unknown name fails.
MergeItemInfoClass MergeItemNamed(std::string_view name);
