#pragma once

#include "platform/scene/Component.hpp"

class Animator;
class Button;
class Image;
class MagicBookData;
class MergeEventHolderSciptable;
class MergeMenu_Play;
class Sprite;
class Text;

/// The play menu's strip for the magic book: how far the winning streak has filled it, or when it will unlock.
class MergeMenu_PlayMagicBook : public Component {
public:
    Ref<MergeMenu_Play> play;
    /// Shown while the book is locked.
    Ref<SceneObject> missionObject;
    Ref<SceneObject> magicBookObject;
    Ref<MagicBookData> _magicBoodData;
    Ref<Image> bookFillBar;
    Ref<Animator> _animator;
    Ref<Text> stageText;
    Ref<Button> infoButton;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<Image> magicBookImage;
    /// One for each stage.
    std::vector<Ref<Sprite>> magicBookSprites;

    void HandleCreated() override;

private:
    void Refresh();
};
