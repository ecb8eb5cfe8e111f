#pragma once

#include "platform/scene/Component.hpp"

class Button;
class Image;
class Sprite;

/// A button with one picture for when it is chosen and one for when it is not.
class ButtonManager : public Component {
public:
    Ref<Button> _button;
    Ref<Image> buttonImage;
    Ref<Sprite> spriteNormal;
    Ref<Sprite> spriteClicked;

    /// Adds a click listener.
    void SetAction(Action action);
    void ChangeGraphic(bool isClicked);
};
