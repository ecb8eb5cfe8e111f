#pragma once

#include "platform/scene/Component.hpp"
#include "platform/text/LocalizedString.hpp"

class ClipPlayer;
class Image;
class LocalizedText;
class Sprite;

/// Shows a random tip, with its picture, whenever it is enabled.
class LoadingScreenTipManager : public Component {
public:
    struct Tip {
        LocalizedString text;
        Ref<Sprite> image;
    };

    std::vector<Tip> tips;
    Ref<LocalizedText> text;
    Ref<Image> image;
    bool setNativeSize = false;

    void Set();

    void HandleEnabled() override { Set(); }
};

/// The same with a small animation for each tip.
class LoadingScreenTipManager_Animated : public Component {
public:
    struct Tip {
        /// On an object of its own.
        Ref<ClipPlayer> animation;
        LocalizedString text;
    };

    std::vector<Tip> tips;
    Ref<LocalizedText> text;
    float delay = 0.15f;

    void Set();

    void HandleEnabled() override { Set(); }

private:
    RoutineHandle reveal_;
};
