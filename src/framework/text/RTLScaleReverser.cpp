/*
 * Flips the sign of the object's x scale when the language direction and `isReversed` disagree,
 * which is checked on enabling and at each language change while enabled.
 */
#include "framework/text/RTLScaleReverser.hpp"

#include "platform/text/Localization.hpp"

void RTLScaleReverser::AddToChildren() {
    for (SceneObject* child : Object().Children()) {
        child->GetOrAdd<RTLScaleReverser>();
    }
}

void RTLScaleReverser::HandleEnabled() {
    Localization::LanguageChanged.Add(*this, &RTLScaleReverser::Apply);
    Apply();
}

void RTLScaleReverser::HandleDisabled() {
    Localization::LanguageChanged.Remove(*this, &RTLScaleReverser::Apply);
}

void RTLScaleReverser::Apply() {
    // The flag records a flip already made, so changing from one right-to-left language to another
    // does not undo it.
    if (Localization::IsRightToLeft() != isReversed) {
        isReversed = !isReversed;
        const Vector3 scale = Object().LocalScale();
        Object().SetLocalScale({-scale.x, scale.y, 0});
    }
}
