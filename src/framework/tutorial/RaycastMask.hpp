#pragma once

#include "platform/scene/Component.hpp"
#include "platform/ui/RaycastFilter.hpp"

class Image;

/// Makes the graphic of its object block the pointer everywhere but over the opaque pixels of some images: its holes.
class RaycastMask : public Component, public IRaycastFilter {
public:
    std::vector<Ref<Image>> images;
    /// For each of `images`, whether it is a hole.
    std::vector<bool> clickable;
    /// A click in a hole counts on the press rather than on the release.
    bool touchMode = false;
    /// Blocks nothing.
    bool alwaysAllowInput = false;
    /// Raised a moment after a click in a hole, when what lies below has had its turn.
    Event<> onClick;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

private:
    bool IsInHole(const Image& image, Vector2 screenPoint, const Camera* eventCamera);
    Routine ClickSoon();

    std::int64_t lastClickFrame_ = -1;
};
