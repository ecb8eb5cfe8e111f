#pragma once

#include "platform/scene/Component.hpp"

class Animator;
class Button;
class Canvas;
class Image;
class MergeEventHolderSciptable;
class MergeGridCell;

/// The menu over a pressed item: an arrow fills, and then gives way to buttons that sell the item and look it up.
class MergeGridSettingPref : public Component {
public:
    /// Has the states "showArrow", which calls `ArrowFilled`, and "showField".
    Ref<Animator> _animator;
    Ref<Image> fillArrowImage;
    Ref<Button> buttonDelete;
    Ref<Button> buttonInfo;
    Ref<Canvas> _canvas;
    Ref<MergeEventHolderSciptable> eventHolder;

    bool IsCompleted() const { return isCompleted_; }
    void SetGridCell(MergeGridCell& cell);
    void Activation(bool show);
    void ArrowFilled();
    void ItemSold();

    void HandleCreated() override;

private:
    void ButtonFuncDelete();
    void ButtonFuncInfo();

    Ref<MergeGridCell> _gridCell;
    bool isCompleted_ = false;
};
