/*
 * Gathers items into storage bubbles, one record for each bubble in the save and a live object to
 * show it. A new item joins the live bubble of its kind; if there is none, a record is saved first
 * and BubblePrefManager then builds the live bubble from it. The save is not cached: each change
 * loads the whole list, edits it and writes it back, so another change made between load and write
 * would be lost.
 */
#include "merge/bubbles/BubbleMaster_Storage.hpp"

#include "framework/prefs/PrefJson.hpp"
#include "merge/bubbles/MergeBubbleClass.hpp"
#include "merge/bubbles/MergeBubbleEnum.hpp"
#include "merge/bubbles/MergeBubblePref_Storage.hpp"
#include "merge/bubbles/RandomIdGenerator.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"

#include <algorithm>

namespace {

constexpr int kIdLength = 8;

}  // namespace

void BubbleMaster_Storage::HandleEnabled() {
    eventHolder->OnBubbleItemCreateEvent.Add(*this, &BubbleMaster_Storage::AddNewItem);
}

void BubbleMaster_Storage::HandleDisabled() {
    eventHolder->OnBubbleItemCreateEvent.RemoveAll(*this);
}

// The position counts only for a new bubble; an existing one stays where it is and takes the item
// at the end of its list.
void BubbleMaster_Storage::AddNewItem(const MergeItemInfoClass& item, Vector3 position, MergeBubbleEnum kind) {
    for (const auto& bubble : _createdBubbles) {
        if (bubble && bubble->BubbleData().type == kind) {
            // The bubble passes the change on, which saves it.
            MergeBubbleClass record = bubble->BubbleData();
            record.itemInfos.push_back(item);
            bubble->RefreshData(record);
            return;
        }
    }
    ChangeAndSaveBubbleData({.id = UnusedId(), .pos = position, .itemInfos = {item}, .type = kind});
    BubblePrefManager(true);
}

// Draws ids until one is not in the save. Records are matched by id, so a repeated one would
// overwrite another bubble's items.
std::string BubbleMaster_Storage::UnusedId() const {
    const std::vector<MergeBubbleClass> saved = CreatedBubbleData().bubbles;
    std::string id;
    do {
        id = RandomIdGenerator::GenerateId(kIdLength);
    } while (std::ranges::count(saved, id, &MergeBubbleClass::id) > 0);
    return id;
}

void BubbleMaster_Storage::BubblePrefManager(bool isNewBorn) {
    // Also drops null references, which the search below would otherwise dereference.
    RemoveEmptyBubble();
    for (const MergeBubbleClass& record : CreatedBubbleData().bubbles) {
        if (std::ranges::none_of(_createdBubbles,
                                 [&](const auto& live) { return live->BubbleData().id == record.id; })) {
            _createdBubbles.emplace_back(
                MergeBubblePref_Storage::Create(*bubblePref, Object(), record, isNewBorn, *this));
        }
    }
}

MergeBubbleSaveDataClass BubbleMaster_Storage::CreatedBubbleData() const {
    // The key is part of the save format: with another saveKey, the bubbles stored under the old
    // one are no longer found.
    return PrefJson::Load<MergeBubbleSaveDataClass>(saveKey + "bubbles");
}

void BubbleMaster_Storage::SetCreatedBubbleData(const MergeBubbleSaveDataClass& data) {
    PrefJson::Save(data, saveKey + "bubbles");
}

// Replaces the record with the same id, or adds it at the end when there is none.
void BubbleMaster_Storage::ChangeAndSaveBubbleData(const MergeBubbleClass& record) {
    MergeBubbleSaveDataClass data = CreatedBubbleData();
    if (const auto saved = std::ranges::find(data.bubbles, record.id, &MergeBubbleClass::id);
        saved != data.bubbles.end()) {
        *saved = record;
    } else {
        data.bubbles.push_back(record);
    }
    SetCreatedBubbleData(data);
}

// Sweeps the live list and the save separately, since either may hold an empty bubble that the
// other lacks.
void BubbleMaster_Storage::RemoveEmptyBubble() {
    std::erase_if(_createdBubbles, [](const auto& live) { return !live || live->BubbleData().itemInfos.empty(); });
    MergeBubbleSaveDataClass data = CreatedBubbleData();
    std::erase_if(data.bubbles, [](const MergeBubbleClass& record) { return record.itemInfos.empty(); });
    SetCreatedBubbleData(data);
}

void BubbleMaster_Storage::RemoveEmptyBubble(const MergeBubblePref_Storage& bubble) {
    RemoveBubble_Pref(bubble.BubbleData().id);
    RemoveBubble_Data(bubble.BubbleData().id);
    RemoveEmptyBubble();
}

// Touches only the live list; RemoveBubble_Data does the same for the save. Null references go
// too, and are tested first because they have no id to read.
void BubbleMaster_Storage::RemoveBubble_Pref(const std::string& id) {
    std::erase_if(_createdBubbles, [&](const auto& live) { return !live || live->BubbleData().id == id; });
}

void BubbleMaster_Storage::RemoveBubble_Data(const std::string& id) {
    MergeBubbleSaveDataClass data = CreatedBubbleData();
    std::erase_if(data.bubbles, [&](const MergeBubbleClass& record) { return record.id == id; });
    SetCreatedBubbleData(data);
}
