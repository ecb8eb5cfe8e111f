#pragma once

#include "platform/scene/Component.hpp"

class Button;
class Image;
class ProfileScriptable;
class Sprite;

/// A page of the profile menu.
class MergeMenu_ProfileTabBase : public Component {
public:
    virtual void ShowTab() = 0;
    virtual void HideTab() = 0;
};

/// One picture to choose for the profile. A kind says which of the profile's pictures it stands for.
class ProfileSelectionItem : public Component {
public:
    using Picked = std::function<void(int index)>;

    Ref<ProfileScriptable> profileSO;
    Ref<Image> mainImage;
    Ref<SceneObject> selectionIndicatorObject;
    Ref<Button> mainButton;

    static ProfileSelectionItem& Create(const ProfileSelectionItem& itemTemplate, SceneObject* parent, int index,
                                        Picked buttonAction);

    void RefreshSelection();

    void HandleCreated() override;

protected:
    virtual Ref<Sprite> SpriteAt(int pictureIndex) const = 0;
    virtual int SavedIndex() const = 0;
    virtual void SaveIndex(int pictureIndex) = 0;

private:
    int index = 0;
    Picked buttonAction;
};

class ProfileAvatarSelectionItem : public ProfileSelectionItem {
    Ref<Sprite> SpriteAt(int pictureIndex) const override;
    int SavedIndex() const override;
    void SaveIndex(int pictureIndex) override;
};

class ProfileFrameSelectionItem : public ProfileSelectionItem {
    Ref<Sprite> SpriteAt(int pictureIndex) const override;
    int SavedIndex() const override;
    void SaveIndex(int pictureIndex) override;
};

/// A page with a grid of pictures, which is built once.
class MergeMenu_ProfileTabGrid : public MergeMenu_ProfileTabBase {
public:
    Ref<SceneObject> tabObject;
    Ref<SceneObject> contentTransform;
    Ref<ProfileScriptable> profileSO;

    void ShowTab() override { tabObject->SetActive(true); }
    void HideTab() override { tabObject->SetActive(false); }
    /// Moves the mark to the picture that is saved now.
    void OnSelectionItem(int index);

protected:
    void BuildGrid(const ProfileSelectionItem& itemTemplate, int count);

private:
    std::vector<Ref<ProfileSelectionItem>> items_;
};

class MergeMenu_ProfileTabAvatar : public MergeMenu_ProfileTabGrid {
public:
    Ref<ProfileAvatarSelectionItem> _profileAvatarSelectionItem;

    void HandleCreated() override;
};

class MergeMenu_ProfileTabFrame : public MergeMenu_ProfileTabGrid {
public:
    Ref<ProfileFrameSelectionItem> _profileFrameSelectionItem;

    void HandleCreated() override;
};
