#include "platform/ui/Graphic.hpp"

#include "platform/ui/Canvas.hpp"

Canvas* Graphic::FindCanvas() const {
    return Object().FindInParents<Canvas>();
}
