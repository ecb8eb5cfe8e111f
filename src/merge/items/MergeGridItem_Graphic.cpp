/*
 * Turns an item's events into picture, border, sorting order, particles and sound. HandleCreated
 * binds the reactions to the events of _gridItem, and the rest runs from those. Attached effects
 * are borrowed from pools: AttachEffect parents them to the item, and ReleaseEffects lets them go
 * before the item is destroyed. The trail of a new drop is kept in currentTrailPs until
 * FinishNewDrop or ReleaseEffects takes it, whichever comes first.
 */
#include "merge/items/MergeGridItem_Graphic.hpp"

#include "framework/audio/ScriptableAudio.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "framework/utilities/GlobalMethodHelper.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "merge/items/MergeGridItem_Movement.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/core/Color.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Material.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"

#include <utility>

namespace {

constexpr float kDraggedBorderOpacity = 0.7f;
constexpr float kMergeChimeDelay = 0.2f;
constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void MergeGridItem_Graphic::HandleCreated() {
    _gridItem->OnChangeItemStateEvent.Add(*this, &MergeGridItem_Graphic::ItemChangeState);
    _gridItem->OnMergeDoneEvent.Add(*this, &MergeGridItem_Graphic::OnMergeDone);
    _gridItem->OnMergeDoneEvent.Add(*this, &MergeGridItem_Graphic::PlayAudio_MergeDone);
    _gridItem->OnLockItemAppearEvent.Add(*this, &MergeGridItem_Graphic::ChangeGraphic_LockItem);
    _gridItem->OnItemUnlockedEvent.Add(*this, &MergeGridItem_Graphic::ApplyUnlockPs);
    _gridItem->OnItemMovingEvent.Add(*this, &MergeGridItem_Graphic::ItemLayer);
    _gridItem->OnDestroyEvent.Add(*this, &MergeGridItem_Graphic::ReleaseEffects);
    // The handlers have only just been added, so the first order is set here without waiting for
    // an event.
    ItemLayer();
}

void MergeGridItem_Graphic::HandleStarted() {
    borderImage->Object().SetActive(false);
    GlobalMethodHelper::ImageMethod_SetSpriteSizeAndPivot(
        *iconImage, _gridItem->_MergItemHolder->GetItemSprite(_gridItem->itemInfo), 1);
}

int MergeGridItem_Graphic::GetOrderInLayer() const {
    return iconCanvas->sortingOrder;
}

void MergeGridItem_Graphic::ItemLayer() {
    const MergeLayerHolderScriptable& layers = *_gridItem->_MergeLayerHolder;
    iconCanvas->SetOverrideSorting(true);
    switch (_gridItem->GetItemState()) {
        case ItemStateEnum::Idle:
        case ItemStateEnum::DragOver:
            // The order follows the height on the board. MergeGridItem_Movement puts the body on
            // its target before it sets Idle, so the y read here is then that of the cell.
            iconCanvas->sortingOrder = layers.GetGridItemLayer(Object().Position().y);
            break;
        case ItemStateEnum::MergePreview:
            iconCanvas->sortingOrder = layers.layerItemIconMergable;
            break;
        case ItemStateEnum::Returning:
            iconCanvas->sortingOrder = layers.layerItemIconGoBack;
            break;
        case ItemStateEnum::Dragging:
        case ItemStateEnum::Pressed:
            iconCanvas->sortingOrder = layers.layerItemIconGrab;
            break;
        case ItemStateEnum::Clicked:
            // A click keeps the order that the state before it has set.
            break;
    }
}

void MergeGridItem_Graphic::ItemChangeState(ItemStateEnum state, ItemExtraEnum extra) {
    const bool isDragged = state == ItemStateEnum::Dragging;
    borderImage->Object().SetActive(isDragged || state == ItemStateEnum::Clicked ||
                                    state == ItemStateEnum::MergePreview);
    // Worked out from borderStartColor each time, so the factor cannot pile up over several drags:
    // a start alpha of 0.8 gives 0.56 while dragged and 0.8 again afterwards.
    borderImage->color = borderStartColor.WithAlpha(borderStartColor.a * (isDragged ? kDraggedBorderOpacity : 1));
    if (isDragged) {
        audioDragStart->Play_Flat();
    } else if (state == ItemStateEnum::Clicked) {
        PlayClip(itemClip_ClickBounce);
    } else if (state == ItemStateEnum::Returning && extra == ItemExtraEnum::NewDrop) {
        // Must be stored before FinishNewDrop starts, for without a movement component that
        // routine runs to its end at once and looks for the trail.
        currentTrailPs = AttachEffect(*newDropTrail);
        if (audioNewDrop) {
            audioNewDrop->Play_Flat();
        }
        StartRoutine(FinishNewDrop());
    }
}

Routine MergeGridItem_Graphic::FinishNewDrop() {
    if (const Ref<MergeGridItem_Movement> movement = Object().Find<MergeGridItem_Movement>()) {
        // The movement starts its drop from the same event, perhaps after this handler. Without a
        // frame's wait IsDroping could still be false, and the trail would end before the flight.
        co_await NextFrame();
        co_await While([movement] { return movement->IsDroping(); });
    }
    // Empty if ReleaseEffects has taken the trail in the meantime; it is then no longer this
    // item's to stop.
    if (const auto trail = std::exchange(currentTrailPs, nullptr)) {
        trail->MyParticleSystem().Stop();
        // Once detached, the stopped trail no longer follows the item, and ReleaseEffects does not
        // find it.
        trail->Object().SetParent(nullptr);
    }
    newDropParticle->Create(Object().Position(), newDropParticle->Object().Rotation());
}

void MergeGridItem_Graphic::OnMergeDone() {
    AttachEffect(*mergePs);
    PlayClip(itemClip_MergePop);
}

void MergeGridItem_Graphic::PlayAudio_MergeDone() {
    audioDragStart->Play_Flat();
    RunAfter(kMergeChimeDelay, [this] { audioNewItemMerge->Play_Flat(); });
}

void MergeGridItem_Graphic::ChangeGraphic_LockItem() {
    // Needs at least one entry in colorMaterials, as at() throws on an empty list.
    iconImage->material = colorMaterials.at(0);
    iconImage->color = kLockedTint;
}

void MergeGridItem_Graphic::ApplyUnlockPs() {
    // Not parented to the item, unlike the merge effect, so it stays where the unlock happened.
    unlockPS->Create(Object().Position());
}

void MergeGridItem_Graphic::PlayClip(const std::string& clip) {
    itemAnim->Play(clip);
}

PooledParticleSystem& MergeGridItem_Graphic::AttachEffect(PooledParticleSystem& effectTemplate) {
    PooledParticleSystem& effect = effectTemplate.Create(Object().Position());
    effect.Object().SetParent(Object());
    // Set after the parent, since the local scale counts relative to it; the effect then has the
    // same local scale as its template.
    effect.Object().SetLocalScale(effectTemplate.Object().LocalScale());
    return effect;
}

void MergeGridItem_Graphic::ReleaseEffects() {
    // They belong to their pools, and must not be destroyed along with the item.
    currentTrailPs = nullptr;
    // Inactive ones count too: an effect that is switched off but still a child would otherwise go
    // down with the item.
    for (PooledParticleSystem* effect : Object().FindAllInChildren<PooledParticleSystem>(Search::IncludeInactive)) {
        effect->Object().SetParent(nullptr);
        effect->Object().SetActive(false);
    }
}
