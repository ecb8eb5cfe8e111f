#pragma once

#include "framework/audio/ScriptableAudio.hpp"
#include "platform/scene/Component.hpp"

class Canvas;
class Image;
class MergeLayerHolderScriptable;
class Text;

/// The star counters of a locked cell: a small one while stars arrive, and a large one when it is tapped.
class MergeGridCell_LockUI : public Component {
public:
    Ref<SceneObject> lockMiniObject;
    Ref<SceneObject> lockMegaObject;
    Ref<MergeLayerHolderScriptable> layerHolder;
    Ref<Canvas> miniCanvas;
    Ref<Canvas> megaCanvas;
    Ref<Text> barTextMini;
    Ref<Text> barTextMega;
    Ref<Image> fillBarMini;
    Ref<Image> fillBarMega;
    Ref<DrelkAssets::Audio::ScriptableAudio> audioPopUpOpen;
    Ref<DrelkAssets::Audio::ScriptableAudio> audioPopUpClose;

    static MergeGridCell_LockUI& Create(const MergeGridCell_LockUI& counterTemplate, SceneObject& parent);

    void ShowMega(int filled, int total);
    void HideMega();
    void StarReached(int oldFilled, int newFilled, int total);

private:
    Routine ShowMini(int filled, int total);

    RoutineHandle miniRoutine_;
};
