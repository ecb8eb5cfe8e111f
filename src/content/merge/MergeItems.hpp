#pragma once

#include "merge/catalogue/MergeItemInfoClass.hpp"

class MergeGridItem;

MergeGridItem& PlainItemTemplate();
/// Null for a chain whose items do nothing but merge.
MergeGridItem* SpecialItemTemplate(MergeItemEnum chain);
