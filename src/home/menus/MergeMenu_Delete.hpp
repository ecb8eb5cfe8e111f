/*
 * Menu that offers to sell the item in one grid cell. It hears the hub's delete event only while
 * enabled, and its state is set in two steps: the cell at the request, the price at the opening.
 */
#pragma once

#include "home/queue/MergeMenu_Base.hpp"

class Button;
class Image;
class MergeEventHolderSciptable;
class MergeGridCell;
class MergeItemHolderScriptable;
class ResourceHolderScriptable;
class Text;

/// Sells the item that is selected on the merge board for coins.
class MergeMenu_Delete : public MergeMenu_Base {
public:
    Ref<Button> closeButton;
    Ref<Button> sellButton;
    Ref<MergeItemHolderScriptable> itemHolder;
    Ref<Text> priceText;
    Ref<Image> itemImage;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<ResourceHolderScriptable> resourceHolder;

    void MenuOpen(MergeGridCell& gridCell);

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void AwakeExtra() override;
    void OpenNowExtra() override;
    void Sell();

    Ref<MergeGridCell> _gridCell;
    // Zero until an opening has priced an item; `Sell` pays whatever stands here.
    int _price = 0;
};
