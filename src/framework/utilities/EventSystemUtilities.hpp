/*
 * Passes the question whether the pointer is over the interface to UiEvents.
 */
#pragma once

#include "platform/ui/UiEvents.hpp"

namespace DrelkAssets::Utilities::EventSystemUtilities {

inline bool IsPointerOverUIObject() {
    return UiEvents::IsPointerOverUi();
}

}  // namespace DrelkAssets::Utilities::EventSystemUtilities
