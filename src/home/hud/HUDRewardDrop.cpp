/*
 * Makes rewards fly into HUD buttons and reports when they land. DropItem starts one routine for
 * each reward, which waits until the HUD has come to rest and only then creates the item. The item
 * places itself beside its destination and plays its clip, and EndAnimation removes it and hands
 * the amount to the caller's action.
 */
#include "home/hud/HUDRewardDrop.hpp"

#include "merge/hud/MergeHUD.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"

#include <fmt/core.h>

HUDRewardDrop_Item& HUDRewardDrop_Item::Create(const HUDRewardDrop_Item& itemTemplate, SceneObject* parent,
                                               int amountValue, EndAction endAction, bool isDropToLeft,
                                               Ref<Sprite> iconSprite, const SceneObject& destinationTransform,
                                               bool showAmount) {
    HUDRewardDrop_Item& item = Instantiate(itemTemplate, parent);
    item.SetAmount(amountValue, showAmount);
    item.iconImage->sprite = iconSprite;
    item.endAction = std::move(endAction);
    // Starts on the side opposite to the movement: with an offset of 100 in x and a button at 500,
    // a drop to the left starts at 600 and one to the right at 400.
    item.objectTransform->SetPosition(destinationTransform.Position() +
                                      item.sideOffset * (isDropToLeft ? 1.0f : -1.0f));
    item._isDropToLeft = isDropToLeft;
    item.anim->SetBool("isDropToLeft", isDropToLeft);
    item.anim->Play("Pop");
    return item;
}

void HUDRewardDrop_Item::HandleCreated() {
    mainCanvas->sortingOrder = layerHolder->layerRewardDrop;
}

// Hiding the text does not touch the stored amount, which EndAnimation still hands over.
void HUDRewardDrop_Item::SetAmount(int amountValue, bool showAmount) {
    _amountValue = amountValue;
    amountText->Object().SetActive(showAmount);
    amountText->text = fmt::format("+{}", amountValue);
}

void HUDRewardDrop_Item::EndAnimation() {
    Object().Destroy();
    if (endAction) {
        endAction(_amountValue);
    }
}

// The first one created stays the shared instance while it exists; a later one does not replace
// it.
void HUDRewardDrop::HandleCreated() {
    if (!instance) {
        instance = *this;
    }
}

void HUDRewardDrop::DropItem(int dropValue, HUDRewardDrop_Item::EndAction endAction, bool isDropToLeft,
                             Ref<Sprite> iconSprite, SceneObject& destinationTransform, bool showAmount) {
    // The action runs frames after this call has returned, so it captures copies. The destination
    // is wrapped in a Ref because capturing the parameter by value would copy the object itself.
    StartRoutine(WhenHudRests([=, this, destination = Ref<SceneObject>(destinationTransform)] {
        HUDRewardDrop_Item::Create(*_rewardDropItem, &Object(), dropValue, endAction, isDropToLeft, iconSprite,
                                   *destination, showAmount);
    }));
}

Routine HUDRewardDrop::WhenHudRests(Action drop) {
    ++_dropStackCount;
    // Counts down when the routine's scope ends, which is after `drop` has run, so HasRewardDrop
    // stays true until the item exists.
    const ScopeExit dropped([this] { --_dropStackCount; });
    // Past the end of this frame at least, which is when the scene's opening block looks for drops to wait for.
    co_await EndOfFrame();
    do {
        co_await NextFrame();
    } while (!mergeHUD->IsFirstEaseFinished());
    drop();
}
