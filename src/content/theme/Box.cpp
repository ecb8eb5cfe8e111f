#include "content/theme/Box.hpp"

#include "platform/scene/SceneObject.hpp"
#include "platform/text/Localization.hpp"

namespace Widgets {

// Changing the language reloads the scenes, so the side can be settled as a screen is built.
Box Box::Mirrored() const {
    if (!Localization::IsRightToLeft()) {
        return *this;
    }
    return {{1 - anchorMax.x, anchorMin.y}, {1 - anchorMin.x, anchorMax.y}, {-offset.x, offset.y}, size};
}

void Box::ApplyTo(SceneObject& object) const {
    object.Rect().SetAnchors(anchorMin, anchorMax).SetSizeDelta(size).SetAnchoredPosition(offset);
}

}  // namespace Widgets
