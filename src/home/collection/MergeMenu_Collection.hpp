#pragma once

#include "home/queue/MergeMenu_Base.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/scene/Component.hpp"

class Button;
class LocalizationParameters;
class MergeCollectionCell;
class MergeEventHolderSciptable;
class MergeMenu_CollectionHelper;

/// The collection book, which lists every chain of merge items and holds a gift for each level that is found.
class MergeMenu_Collection : public MergeMenu_Base {
public:
    Ref<MergeMenu_CollectionHelper> collectionHelper;
    Ref<Button> closeButton;
    Ref<MergeEventHolderSciptable> eventHolder;
    Event<> OnMenuOpenEvent;

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void AwakeExtra() override;
    void OpenNowExtra() override;
};

/// Shows the item that was tapped in the book enlarged, with its level.
class MergeMenu_Collection_ShowBigItem : public Component {
public:
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<MergeCollectionCell> _mergeCollectionCell;
    /// With the parameter "LEVEL".
    Ref<LocalizationParameters> localizationParam;

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void SetShown(bool isShown);
    void Show(MergeItemInfoClass item);
};
