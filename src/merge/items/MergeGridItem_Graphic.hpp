#pragma once

#include "framework/audio/ScriptableAudio.hpp"
#include "merge/items/ItemStateEnum.hpp"
#include "platform/core/Color.hpp"
#include "platform/scene/Component.hpp"

#include <string>
#include <vector>

class Canvas;
class ClipPlayer;
class Image;
class Material;
class MergeGridItem;
class PooledParticleSystem;

/// Draws an item: its picture and selection border, its place among the layers, and its particles and sounds.
class MergeGridItem_Graphic : public Component {
public:
    Ref<MergeGridItem> _gridItem;
    Ref<PooledParticleSystem> mergePs;
    Ref<Image> iconImage;
    Ref<Image> borderImage;
    Ref<Canvas> iconCanvas;
    Ref<ClipPlayer> itemAnim;
    std::string itemClip_ClickBounce;
    std::string itemClip_MergePop;
    Ref<PooledParticleSystem> newDropParticle;
    Ref<PooledParticleSystem> newDropTrail;
    Ref<PooledParticleSystem> unlockPS;
    Color borderStartColor;
    Ref<DrelkAssets::Audio::ScriptableAudio> audioDragStart;
    Ref<DrelkAssets::Audio::ScriptableAudio> audioMergeDone;
    Ref<DrelkAssets::Audio::ScriptableAudio> audioNewItemMerge;
    /// As a new item leaps out onto the board. Optional.
    Ref<DrelkAssets::Audio::ScriptableAudio> audioNewDrop;
    /// The first is the look of an item behind a lock.
    std::vector<Ref<Material>> colorMaterials;

    int GetOrderInLayer() const;

    void HandleCreated() override;
    void HandleStarted() override;

private:
    void ItemChangeState(ItemStateEnum state, ItemExtraEnum extra);
    void ItemLayer();
    void OnMergeDone();
    void PlayAudio_MergeDone();
    void ChangeGraphic_LockItem();
    void ApplyUnlockPs();
    void PlayClip(const std::string& clip);
    PooledParticleSystem& AttachEffect(PooledParticleSystem& effectTemplate);
    void ReleaseEffects();
    Routine FinishNewDrop();

    Ref<PooledParticleSystem> currentTrailPs;
};
