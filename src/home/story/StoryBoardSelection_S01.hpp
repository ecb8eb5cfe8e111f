#pragma once

#include "platform/scene/Component.hpp"

class Button;
class Canvas;
class MergeLayerHolderScriptable;
class StoryBoardScriptable;

namespace Zyr::ScriptableValue {
class ScriptableScene;
}

/// The question that ends the opening story: help the dog, or go and see the garden?
class StoryBoardSelection_S01 : public Component {
public:
    Ref<Button> rightButton;
    /// Helps the dog.
    Ref<Button> leftButton;
    Ref<StoryBoardScriptable> storyBoardSo;
    Ref<Zyr::ScriptableValue::ScriptableScene> startScene;
    Ref<MergeLayerHolderScriptable> layerHolderSo;
    Ref<Canvas> mainCanvas;
    std::string eventString;

    /// Called on the template.
    StoryBoardSelection_S01& Create(SceneObject* parent) const;

    std::string showEventString() const { return eventString + "_show"; }
    std::string rightEventString() const { return eventString + "_visitKingdom"; }
    std::string leftEventString() const { return eventString + "_helpdog"; }

    void HandleStarted() override;

private:
    void Answer(bool helpsDog);
};
