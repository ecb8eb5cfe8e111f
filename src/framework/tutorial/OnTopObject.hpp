#pragma once

#include "platform/render/Sorting.hpp"

#include <optional>

class Canvas;

namespace DrelkAssets::Tutorial {

/// An object that has been given a sorting of its own, and what it takes to undo that.
class OnTopObject {
public:
    virtual ~OnTopObject() = default;

    const Ref<SceneObject>& LiftedObject() const { return liftedObject; }
    /// Puts things back as they were.
    virtual void Finish() = 0;

protected:
    explicit OnTopObject(SceneObject& target) : liftedObject(target) {}

    void Lift(Sortable& sortable, int sortingOrder, std::optional<SortingLayer> sortingLayer);
    void Lower(Sortable& sortable) const;

private:
    Ref<SceneObject> liftedObject;
    int defaultSortingOrder = 0;
    /// Set when the layer was changed.
    std::optional<SortingLayer> defaultSortingLayer;
};

/// Lifts an interface object through a canvas that overrides sorting and takes the pointer.
class OnTopObject_Canvas : public OnTopObject {
public:
    OnTopObject_Canvas(SceneObject& target, int sortingOrder, std::optional<SortingLayer> sortingLayer);

    void Finish() override;

private:
    Ref<Canvas> canvas;
    bool destroyCanvas = false;
    bool unsetOverrideSorting = false;
    bool receivedPointer_ = false;
};

/// Lifts a world object through a sorting group.
class OnTopObject_Renderer : public OnTopObject {
public:
    OnTopObject_Renderer(SceneObject& target, int sortingOrder, std::optional<SortingLayer> sortingLayer);

    void Finish() override;

private:
    Ref<SortingGroup> sortingGroup;
    bool destroySortingGroup = false;
};

}  // namespace DrelkAssets::Tutorial
