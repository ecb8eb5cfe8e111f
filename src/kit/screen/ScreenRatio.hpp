#pragma once

#include "platform/render/Screen.hpp"

namespace Kit {

/// The screen's width over its height, divided as real numbers.
inline float ScreenRatio() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

}  // namespace Kit
