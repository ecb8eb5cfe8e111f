/*
 * Checks two helpers: one that adds and removes pointer listeners on a trigger, and one that gives
 * a child a chosen world scale whatever its parent's scale is.
 */
#include "framework/extensions/EventTriggerExtensions.hpp"
#include "framework/extensions/TransformExtensions.hpp"
#include "support/UiTest.hpp"

using namespace DrelkAssets::Extensions;

using ExtensionsTest = UiTest;

TEST_F(ExtensionsTest, TriggerListenersShareOneEntryOfAKind) {
    struct Counter : Referent {
        int count = 0;
        void Count() { ++count; }
    } counter;
    auto& trigger = AddBox({0, 0}, {100, 100}).Add<PointerEventTrigger>();
    EventTriggerExtensions::AddListener(trigger, PointerEventType::Down, counter, &Counter::Count);
    EventTriggerExtensions::AddListener(trigger, PointerEventType::Down, counter, [&] { counter.count += 10; });
    // Removing from a kind that has no entry is harmless and creates none, so the single entry for
    // presses remains.
    EventTriggerExtensions::RemoveListener(trigger, PointerEventType::Up, counter, &Counter::Count);
    EXPECT_EQ(trigger.entries.size(), 1);

    Tap({50, 50});
    EventTriggerExtensions::RemoveListener(trigger, PointerEventType::Down, counter, &Counter::Count);
    Tap({50, 50});
    // The first tap runs both listeners for 1 + 10, and the second only the lambda for 10 more,
    // since removing Count leaves its neighbour in place.
    EXPECT_EQ(counter.count, 21);
    EXPECT_THROW(EventTriggerExtensions::RemoveAllListeners(nullptr, PointerEventType::Down), std::runtime_error);
    EXPECT_THROW(EventTriggerExtensions::AddListener(trigger, PointerEventType::Down, counter, Action()),
                 std::runtime_error);
}

TEST_F(ExtensionsTest, AWorldScaleUndoesTheParents) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetLocalScale({2, 4, 0});
    SceneObject& child = parent.AddChild("Child");
    TransformExtensions::SetScale(child, Vector3(1));
    // Each axis is divided by the parent's: 1 / 2 and 1 / 4. The parent's zero depth cannot be
    // divided by, so z comes out as 1.
    EXPECT_EQ(child.LocalScale(), Vector3(0.5f, 0.25f, 1));
}
