#pragma once

#include "platform/scene/Component.hpp"

class Text;

/// The sign that shows an offer's discount.
class OffSignDisplayer : public Component {
public:
    Ref<Text> percentageText;

    void InitData(int showValue);
};
