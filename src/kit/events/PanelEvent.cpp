/*
 * Calls the registered panel handler, if any.
 */
#include "kit/events/PanelEvent.hpp"

namespace Kit {

void PanelEvent::Show() const {
    // Calling an empty `std::function` would throw.
    if (showListener) {
        showListener();
    }
}

void PanelEvent::Hide() const {
    if (hideListener) {
        hideListener();
    }
}

void PanelEvent::Clear() {
    showListener = nullptr;
    hideListener = nullptr;
}

}  // namespace Kit
