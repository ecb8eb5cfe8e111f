#pragma once

#include "platform/scene/Component.hpp"
#include "platform/text/LocalizedString.hpp"

class BadgeMarker;
class Image;
class MergeCollectionCell;
class MergeCollectionLayout;
class MergeCollectionLayoutBanner;
class MergeEventHolderSciptable;
class MergeItemHolderScriptable;
class MergeMenu_CollectionHelper;
class Sprite;

/// The tab of one world in the collection book.
class MergeCollectionTabButton : public Component {
public:
    Ref<MergeMenu_CollectionHelper> collectionHelper;
    Ref<Image> buttonImage;
    /// Not selected, selected.
    std::vector<Ref<Sprite>> buttonSprites;
    Ref<BadgeMarker> badgeMarker;

    int TabNum() const { return tabNum_; }
    void SetData(int tabNum) { tabNum_ = tabNum; }
    void Activation(bool isActivate) { RefreshGraphic(isActivate); }
    void RefreshGraphic(bool isActivate);
    void ActiveBadgeMarker(bool active);
    void OnClick();

private:
    int tabNum_ = 0;
};

/// Fills the collection book with the chains of the chosen world. The rows keep no state of their own.
class MergeMenu_CollectionHelper : public Component {
public:
    Ref<MergeCollectionLayoutBanner> itemLayoutBannerPref;
    Ref<MergeCollectionLayout> itemLayoutPref;
    Ref<MergeCollectionCell> collectionCellPref;
    Ref<SceneObject> layoutParent;
    Ref<MergeItemHolderScriptable> itemHolder;
    std::vector<Ref<MergeCollectionTabButton>> tabButtons;
    LocalizedString lockTabToast;
    Ref<MergeEventHolderSciptable> eventHolder;

    void OpenMenu();
    /// Counted from 1.
    void OpenTab(int tabNum);

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void ShowWorld(int world);
    void RefreshBadges();

    bool _isInit = false;
};
