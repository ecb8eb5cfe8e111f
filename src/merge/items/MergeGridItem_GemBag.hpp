#pragma once

#include "merge/items/ItemStateEnum.hpp"
#include "platform/scene/Component.hpp"
#include "platform/text/LocalizedString.hpp"

class MergeGridItem;
class ResourceHolderScriptable;
class Text;

/// A bag on the board that pays its gems when it is tapped.
class MergeGridItem_GemBag : public Component {
public:
    Ref<MergeGridItem> _gridItem;
    Ref<ResourceHolderScriptable> resourceHolder;
    int resourceAmount = 100;
    Ref<Text> amountText;
    /// Takes the parameter "AMOUNT".
    LocalizedString clickToast;

    void HandleCreated() override;

private:
    void ChangeState(ItemStateEnum state, ItemExtraEnum extra);
};
