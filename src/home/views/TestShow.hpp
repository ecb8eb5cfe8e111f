#pragma once

#include "platform/scene/Component.hpp"

class Text;

/// A line of text on the screen, for debugging on a device.
class TestShow : public Component {
public:
    static inline Ref<TestShow> Instance;

    Ref<Text> showText;

    void ShowText(std::string text);

    void HandleCreated() override;
};
