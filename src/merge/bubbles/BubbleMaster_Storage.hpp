#pragma once

#include "merge/bubbles/MergeBubbleClass.hpp"
#include "merge/bubbles/MergeBubbleEnum.hpp"
#include "platform/scene/Component.hpp"

#include <string>
#include <vector>

class MergeBubblePref_Storage;
class MergeEventHolderSciptable;
struct MergeItemInfoClass;

/// Keeps the saved list of storage bubbles, and one live bubble for each kind that has items waiting.
class BubbleMaster_Storage : public Component {
public:
    std::string saveKey = "BubbleMaster";
    Ref<MergeBubblePref_Storage> bubblePref;
    Ref<MergeEventHolderSciptable> eventHolder;

    void AddNewItem(const MergeItemInfoClass& item, Vector3 position, MergeBubbleEnum kind);
    /// Makes a live bubble for each saved one that has none.
    void BubblePrefManager(bool isNewBorn);

    MergeBubbleSaveDataClass CreatedBubbleData() const;
    void SetCreatedBubbleData(const MergeBubbleSaveDataClass& data);
    void ChangeAndSaveBubbleData(const MergeBubbleClass& record);
    void RemoveEmptyBubble();
    void RemoveEmptyBubble(const MergeBubblePref_Storage& bubble);
    void RemoveBubble_Pref(const std::string& id);
    void RemoveBubble_Data(const std::string& id);

    void HandleEnabled() override;
    void HandleStarted() override { BubblePrefManager(false); }
    void HandleDisabled() override;

private:
    std::string UnusedId() const;

    std::vector<Ref<MergeBubblePref_Storage>> _createdBubbles;
};
