#pragma once

#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

class Animator;
class Canvas;
class Image;
struct LocalizedString;
class LocalizedText;
class MergeBubblePref_Helper;
class MergeItemHolderScriptable;
class MergeLayerHolderScriptable;
class MergeTouchable;
class Text;

/// Shows a bubble's newest item and how many it holds, and bounces whenever something happens to it.
class MergeBubblePref_Graphic : public Component {
public:
    Ref<MergeBubblePref_Helper> bubbleHelper;
    Ref<MergeLayerHolderScriptable> layerHolder;
    Ref<MergeItemHolderScriptable> itemHolder;
    Ref<Canvas> _canvas;
    Ref<Image> iconImage;
    Ref<Text> countText;
    /// Has the state "bounce".
    Ref<Animator> _animator;
    Ref<MergeTouchable> mergeTouchable;
    Ref<LocalizedText> titleText;

    /// The empty term shows none.
    void SetTitle(const LocalizedString& title);

    void HandleCreated() override;

private:
    void StartGraphic();
    void RefreshGraphic(const std::vector<MergeItemInfoClass>& items);
    void SetLayer();
    void SetLayer_OnDrag();
    void Bounce();
};
