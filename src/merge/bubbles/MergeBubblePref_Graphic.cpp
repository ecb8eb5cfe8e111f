/*
 * Draws a bubble's icon, count and layer in answer to the bubble's events and to touches. Item
 * changes refresh the icon and count, while the start and the end of a drag set the layer from the
 * bubble's height.
 */
#include "merge/bubbles/MergeBubblePref_Graphic.hpp"

#include "merge/bubbles/MergeBubblePref.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/touch/MergeTouchable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/text/LocalizedString.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"

#include <limits>
#include <string>

void MergeBubblePref_Graphic::HandleCreated() {
    MergeBubblePref& bubble = bubbleHelper->BubblePref();
    bubble.OnStartRefreshEvent.Add(*this, &MergeBubblePref_Graphic::StartGraphic);
    bubble.OnItemsChangedEvent.Add(*this, &MergeBubblePref_Graphic::RefreshGraphic);
    mergeTouchable->OnClick.Add(*this, &MergeBubblePref_Graphic::Bounce);
    bubbleHelper->mergeTouchable->OnDrage_Start.Add(*this, &MergeBubblePref_Graphic::SetLayer_OnDrag);
    bubbleHelper->mergeTouchable->OnDrage_Finish.Add(*this, &MergeBubblePref_Graphic::StartGraphic);
}

void MergeBubblePref_Graphic::SetTitle(const LocalizedString& title) {
    titleText->SetTerm(title);
}

void MergeBubblePref_Graphic::StartGraphic() {
    SetLayer();
    Bounce();
}

void MergeBubblePref_Graphic::RefreshGraphic(const std::vector<MergeItemInfoClass>& items) {
    // A count appears from two items up; a single item shows only its icon.
    countText->SetText(items.size() > 1 ? std::to_string(items.size()) : "");
    if (!items.empty()) {
        // The last item is the newest in a storage bubble. An empty list leaves the old icon in
        // place.
        iconImage->sprite = itemHolder->GetItemSprite(items.back());
        Bounce();
    }
}

void MergeBubblePref_Graphic::SetLayer() {
    _canvas->sortingOrder = layerHolder->GetBubbleLayer(Object().Position().y);
}

// Uses a height below any real position while the bubble is dragged. StartGraphic puts the layer
// for its real height back when the drag finishes.
void MergeBubblePref_Graphic::SetLayer_OnDrag() {
    _canvas->sortingOrder = layerHolder->GetBubbleLayer(-std::numeric_limits<float>::infinity());
}

void MergeBubblePref_Graphic::Bounce() {
    _animator->Play("bounce");
}
