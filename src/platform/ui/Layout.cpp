/*
 * Arranges a subtree in two walks from the root down, first for widths and then for heights, so
 * that a height can follow from a settled width. Controllers call `PreferredSize` to learn what an
 * object's enabled sources want.
 */
#include "platform/ui/Layout.hpp"

#include "platform/ui/EnabledComponents.hpp"
#include "platform/ui/UiSystem.hpp"

void LayoutController::HandleEnabled() {
    seat_.Take();
    UiSystem::Current().NoteArrival();
}

namespace Layout {

namespace {

void ArrangeSubtree(SceneObject& object, Axis axis) {
    for (const bool ownRect : {true, false}) {
        ForEachEnabled<LayoutController>(object, [&](LayoutController& controller) {
            if (controller.SizesOwnRect() == ownRect) {
                controller.Arrange(axis);
            }
        });
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveSelf()) {
            ArrangeSubtree(object.Child(i), axis);
        }
    }
}

}  // namespace

void Rebuild(SceneObject& root) {
    ArrangeSubtree(root, kAxisX);
    ArrangeSubtree(root, kAxisY);
}

float PreferredSize(SceneObject& object, Axis axis) {
    float size = object.Rect().Size()[axis];
    int priority = std::numeric_limits<int>::min();
    ForEachEnabled<ILayoutSource>(object, [&](ILayoutSource& source) {
        // Only a strictly higher priority is asked, so on a tie the earlier component wins. A
        // source without an opinion leaves `priority` alone, and a lower one may still decide.
        const float asked = source.LayoutPriority() > priority ? source.PreferredSize(axis) : -1;
        if (asked >= 0) {
            size = asked;
            priority = source.LayoutPriority();
        }
    });
    return size;
}

}  // namespace Layout
