#pragma once

#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

class MergeBubblePref_Graphic;
class MergeBubblePref_Helper;
class MergeBubblePref_Movement;
class MergeItemHolderScriptable;
class MergeTouchable;

/// Something that floats over the map with items inside, can be dragged about, and keeps its place.
class MergeBubblePref : public Component {
public:
    Ref<MergeItemHolderScriptable> itemHolder;
    Ref<MergeBubblePref_Helper> bubblePrefHelper;
    Ref<MergeBubblePref_Movement> bubbleMovement;
    Event<> OnStartRefreshEvent;
    /// It was made just now, rather than restored from a save.
    Event<> OnNewCreationEvent;
    Event<const std::vector<MergeItemInfoClass>&> OnItemsChangedEvent;

    virtual std::vector<MergeItemInfoClass> BubbleItemInfos() const = 0;
    /// The position in its saved record.
    virtual Vector3 HandlePos() const = 0;
    virtual void SetHandlePos(Vector3 position) = 0;
    virtual void OnClick() = 0;
    /// Saves where it is now.
    virtual void SavePosition() = 0;

    void HandleCreated() override;
    void HandleStarted() override { OnStartRefreshEvent.Raise(); }
};

/// Leads the parts of a bubble to one another, whatever its kind.
class MergeBubblePref_Helper : public Component {
public:
    Ref<MergeBubblePref_Graphic> bubbleGraphic;
    Ref<MergeTouchable> mergeTouchable;

    MergeBubblePref& BubblePref();

private:
    Ref<MergeBubblePref> _bubblePref;
};
