#pragma once

#include "platform/scene/Component.hpp"

class Image;
class MergeMenu_Play;

/// Chooses between the play menu's two faces: the next level, or the help level that is due before it.
class MergeMenu_PlaySpecialLevel : public Component {
public:
    Ref<MergeMenu_Play> menuPlay;
    Ref<SceneObject> menuObject_normal;
    Ref<SceneObject> menuObject_special;
    Ref<Image> bannerImage;

    void HandleCreated() override;

private:
    void Refresh();
};
