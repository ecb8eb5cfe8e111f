#pragma once

#include "framework/tutorial/OnTopObject.hpp"

namespace DrelkAssets::Tutorial {

/// Lifts objects above the tutorial's tint, and puts them back afterwards. To show a lifted button that cannot be
/// tapped, clear `receivesPointer` of its canvas after lifting it.
class TutorialOnTopManager : public Component {
public:
    /// Must exceed the tint's.
    int sortingOrder = 0;
    bool setSortingLayer = false;
    SortingLayer sortingLayer = "Default";

    /// Does nothing for an object that is lifted already.
    void SetOnTop(SceneObject& target, bool isCanvas);
    void SetOnTop_Canvas(SceneObject& target) { SetOnTop(target, true); }
    void SetOnTop_NotCanvas(SceneObject& target) { SetOnTop(target, false); }
    void UnsetOnTop(SceneObject& target);

private:
    using Entries = std::vector<std::unique_ptr<OnTopObject>>;

    Entries::iterator EntryOf(SceneObject& target);

    Entries onTopObjects;
};

}  // namespace DrelkAssets::Tutorial
