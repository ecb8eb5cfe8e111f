/*
 * Builds the avatar and frame pages, each a grid of pictures copied from a template. The shared
 * item code handles creation, clicks and the selection mark, while the two item kinds connect it
 * to the avatar or the frame in the profile. A click saves the index first and then has the whole
 * grid redraw its marks from the saved value.
 */
#include "home/profile/MergeMenu_ProfileTabs.hpp"

#include "home/views/Children.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "services/profile/ProfileScriptable.hpp"

ProfileSelectionItem& ProfileSelectionItem::Create(const ProfileSelectionItem& itemTemplate, SceneObject* parent,
                                                   int index, Picked buttonAction) {
    ProfileSelectionItem& item = Instantiate(itemTemplate, parent);
    item.Object().SetName(item.Object().Name() + std::to_string(index));
    // The index must be set before RefreshSelection, which compares it with the saved one.
    item.index = index;
    item.buttonAction = std::move(buttonAction);
    item.mainImage->sprite = item.SpriteAt(index);
    item.RefreshSelection();
    return item;
}

void ProfileSelectionItem::HandleCreated() {
    mainButton->onClick.Add(*this, [this] {
        // Saving comes before the callback, because the callback makes the items read the saved
        // index again; the other way round, the mark would stay on the old picture.
        SaveIndex(index);
        buttonAction(index);
    });
}

void ProfileSelectionItem::RefreshSelection() {
    selectionIndicatorObject->SetActive(index == SavedIndex());
}

Ref<Sprite> ProfileAvatarSelectionItem::SpriteAt(int pictureIndex) const {
    return profileSO->GetSpriteAvatar(pictureIndex);
}

int ProfileAvatarSelectionItem::SavedIndex() const {
    return profileSO->PlayerAvatarIndex();
}

void ProfileAvatarSelectionItem::SaveIndex(int pictureIndex) {
    profileSO->SetAvatarIndex(pictureIndex);
}

Ref<Sprite> ProfileFrameSelectionItem::SpriteAt(int pictureIndex) const {
    return profileSO->GetSpriteFrame(pictureIndex);
}

int ProfileFrameSelectionItem::SavedIndex() const {
    return profileSO->PlayerFrameIndex();
}

void ProfileFrameSelectionItem::SaveIndex(int pictureIndex) {
    profileSO->SetFrameIndex(pictureIndex);
}

void MergeMenu_ProfileTabGrid::BuildGrid(const ProfileSelectionItem& itemTemplate, int count) {
    // Clears whatever the content object holds before the grid is filled. The item list is only
    // appended to, so this counts on running once for each page.
    DestroyChildren(*contentTransform);
    for (int i = 0; i < count; ++i) {
        items_.push_back(ProfileSelectionItem::Create(itemTemplate, contentTransform.Get(), i,
                                                      [this](int index) { OnSelectionItem(index); }));
    }
}

// The index is not needed: every item checks itself against the saved value, which clears the old
// mark and sets the new one.
void MergeMenu_ProfileTabGrid::OnSelectionItem(int /*index*/) {
    for (const auto& item : items_) {
        item->RefreshSelection();
    }
}

void MergeMenu_ProfileTabAvatar::HandleCreated() {
    // The profile decides how many pictures there are; a count of n makes items 0 to n - 1, and
    // zero leaves the grid empty.
    BuildGrid(*_profileAvatarSelectionItem, profileSO->AvatarCount());
}

void MergeMenu_ProfileTabFrame::HandleCreated() {
    BuildGrid(*_profileFrameSelectionItem, profileSO->FrameCount());
}
