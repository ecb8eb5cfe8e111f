#pragma once

#include "platform/scene/Component.hpp"

/// Something on the map, other than a cell, that can be tapped, held or dragged. Its images carry the tag.
class MergeTouchable : public Component {
public:
    static constexpr const char* kTag = "MergeTouchable";

    bool isClickable = false;
    bool isDragable = false;
    Event<> OnClick;
    Event<> OnPress;
    Event<> OnDrage_Start;
    Event<> OnDrage_Continue;
    Event<> OnDrage_Finish;

    bool IsClickable() const { return isClickable; }
    bool IsDragable() const { return isDragable; }
};
