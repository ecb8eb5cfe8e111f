#include "platform/ui/Graphic.hpp"

#include "platform/render/Material.hpp"
#include "platform/ui/Canvas.hpp"

Canvas* Graphic::FindCanvas() const {
    return Object().FindInParents<Canvas>();
}

Graphic::CommonLook Graphic::PresentCommonLook() const {
    const Material* look = material.Get();
    return {color, look ? look->LookEdition() : 0};
}
