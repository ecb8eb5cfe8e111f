#pragma once

#include "platform/scene/Component.hpp"
#include "platform/text/LocalizedString.hpp"

class MergeEventHolderSciptable;
class MergeGridCell_Lock;
class MergeItemHolderScriptable;
struct MergeItemInfoClass;
class MergeLayerHolderScriptable;
class MergeStarFlyer;
class SaveIntScriptable;

/// Sends the stars of each merge to the locks nearest to it.
class MergeStarMaster : public Component {
public:
    Ref<MergeStarFlyer> mergeStarFlyer;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<MergeItemHolderScriptable> itemHolder;
    Ref<MergeLayerHolderScriptable> layerHolder;
    /// Each star goes to one of this many nearest locks.
    int maxItemToFeedStar = 3;
    Ref<SaveIntScriptable> saveInt_star;
    LocalizedString noItemToast;

    void CreateStar(Vector3 position, const MergeItemInfoClass& item);

    void HandleCreated() override;
    void HandleDisabled() override;

private:
    /// Null when no lock has room for another star.
    MergeGridCell_Lock* ChooseLock(Vector3 position) const;
};
