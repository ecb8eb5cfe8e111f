#pragma once

#include "platform/scene/Component.hpp"

class Image;
class Sprite;
class Text;

/// The disc on the corner of a button: a count, a mark, or a green plus that invites buying more.
class BadgeMarker : public Component {
public:
    Ref<Text> textObject;
    Ref<Image> circleImage;
    /// The plain disc, then the one behind the plus.
    std::vector<Ref<Sprite>> circleSprites;
    Ref<SceneObject> greenPlusObject;

    void ShowData(std::string text);
    void ActiveGreenCirclePlus(bool isActive);
    void Activation(bool active) { Object().SetActive(active); }
    /// Shows an exclamation mark, or nothing at all.
    void ShowAlert(bool isShown);
};
