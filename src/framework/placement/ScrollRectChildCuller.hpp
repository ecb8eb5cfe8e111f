#pragma once

#include "platform/scene/Component.hpp"

class ScrollView;

namespace DrelkAssets::Utilities {

/// Switches the contents of a list entry off while the entry is scrolled out of view.
class ScrollRectChildCuller : public Component {
public:
    /// Below this component's object, which has to stay active to bring it back.
    Ref<SceneObject> target;

    void HandleCreated() override;
    void HandleFrame() override;

private:
    Ref<ScrollView> scrollRect;
};

}  // namespace DrelkAssets::Utilities
