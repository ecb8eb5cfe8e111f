#pragma once

#include "merge/bubbles/MergeBubbleEnum.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/core/Math.hpp"
#include "platform/storage/JsonRecord.hpp"
#include "platform/storage/JsonVector.hpp"

#include <string>
#include <vector>

/// One storage bubble, as it is saved.
struct MergeBubbleClass {
    std::string id;
    Vector3 pos;
    /// In the order in which they arrived.
    std::vector<MergeItemInfoClass> itemInfos;
    MergeBubbleEnum type = MergeBubbleEnum::Storage;

    JSON_RECORD(id, pos, itemInfos, type)
};

struct MergeBubbleSaveDataClass {
    std::vector<MergeBubbleClass> bubbles;

    JSON_RECORD(bubbles)
};
