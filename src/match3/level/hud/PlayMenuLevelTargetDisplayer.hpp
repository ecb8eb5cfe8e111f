#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Image.hpp"

/// One goal of the coming level, as the play menu lists it.
class PlayMenuLevelTargetDisplayer final : public Component {
public:
    Ref<Image> icon;
    Ref<Text> labelText;

    /// Called on the template.
    PlayMenuLevelTargetDisplayer& Create(SceneObject& parent) const { return Instantiate(*this, &parent); }

    void SetLabel(std::string label) { labelText->text = std::move(label); }
    void SetIcon(Ref<Sprite> sprite) { icon->sprite = sprite; }
};
