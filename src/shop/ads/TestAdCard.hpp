#pragma once

#include "platform/scene/Component.hpp"
#include "platform/vendors/TestAds.hpp"

class Image;
class Text;

/// The full-screen card that stands in for a network's ad. It counts down, and may be left before or after that.
class TestAdCard : public Component {
public:
    TestAd ad;
    float duration = 5;
    Ref<Text> networkText;
    Ref<Text> countdownText;
    Ref<Image> progress;
    Ref<SceneObject> whilePlaying;
    Ref<SceneObject> whenOver;

    /// Only the first answer counts.
    void Close(TestAd::Outcome outcome);

    void HandleCreated() override;

private:
    Routine CountDown();
};
