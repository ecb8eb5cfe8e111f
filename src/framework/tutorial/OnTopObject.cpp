/*
 * Raises an object by giving a canvas or sorting group on it a chosen order, and optionally a
 * layer, and keeps what is needed to undo that. Each constructor saves the old state while
 * applying the new one. Finish then destroys a component that was added for the lift, or restores
 * one that was there before.
 */
#include "framework/tutorial/OnTopObject.hpp"

#include "platform/ui/Canvas.hpp"

namespace DrelkAssets::Tutorial {

void OnTopObject::Lift(Sortable& sortable, int sortingOrder, std::optional<SortingLayer> sortingLayer) {
    // The exchange writes the new order and returns the old one: lifting from 3 to 100 leaves 3
    // here for Lower.
    defaultSortingOrder = std::exchange(sortable.sortingOrder, sortingOrder);
    if (sortingLayer) {
        defaultSortingLayer = std::exchange(sortable.sortingLayer, *sortingLayer);
    }
}

void OnTopObject::Lower(Sortable& sortable) const {
    sortable.sortingOrder = defaultSortingOrder;
    sortable.sortingLayer = defaultSortingLayer.value_or(sortable.sortingLayer);
}

OnTopObject_Canvas::OnTopObject_Canvas(SceneObject& target, int sortingOrder, std::optional<SortingLayer> sortingLayer)
    : OnTopObject(target), destroyCanvas(!target.Find<Canvas>()) {
    canvas = target.GetOrAdd<Canvas>();
    // Must be read before the next line switches overriding on.
    unsetOverrideSorting = !canvas->OverridesSorting();
    canvas->SetOverrideSorting(true);
    receivedPointer_ = std::exchange(canvas->receivesPointer, true);
    Lift(*canvas, sortingOrder, sortingLayer);
}

void OnTopObject_Canvas::Finish() {
    if (canvas && destroyCanvas) {
        // At once, for the next step may lift the same object again within this frame.
        canvas->DestroyImmediately();
    } else if (canvas) {
        canvas->SetOverrideSorting(!unsetOverrideSorting);
        canvas->receivesPointer = receivedPointer_;
        Lower(*canvas);
    }
}

OnTopObject_Renderer::OnTopObject_Renderer(SceneObject& target, int sortingOrder,
                                           std::optional<SortingLayer> sortingLayer)
    : OnTopObject(target), destroySortingGroup(!target.Find<SortingGroup>()) {
    // Whether to destroy the group was settled in the initializer list; after this call one is
    // found in either case.
    sortingGroup = target.GetOrAdd<SortingGroup>();
    Lift(*sortingGroup, sortingOrder, sortingLayer);
}

void OnTopObject_Renderer::Finish() {
    if (sortingGroup && destroySortingGroup) {
        sortingGroup->DestroyImmediately();
    } else if (sortingGroup) {
        Lower(*sortingGroup);
    }
}

}  // namespace DrelkAssets::Tutorial
