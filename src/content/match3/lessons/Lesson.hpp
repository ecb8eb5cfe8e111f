#pragma once

#include "content/framework/Tutorials.hpp"
#include "match3/engine/kinds/ContentKinds.hpp"

#include <vector>

class BoosterButton;
class TutorialAction_LockCells;

/// Cells of a board, as (column, row) from its top left.
using Cells = std::vector<Vector2Int>;

/// Every cell of the rectangle between two corners.
Cells Area(Vector2Int topLeft, Vector2Int bottomRight);

/// Writes a tutorial on the board, one call a step. Golnar says each `term`. After a move, the next step waits for the
/// board to settle.
///
///     lesson.Swap("Lesson/Rocket", {3, 2}, {3, 3}, Area({1, 3}, {4, 3}))
///         .Tap("Lesson/FireRocket", {3, 3})
///         .Show("Lesson/Crates", {.items = {ItemTypeEnum::Block}});
class Lesson {
public:
    struct Kinds {
        std::vector<ItemTypeEnum> items;
        std::vector<UnderlayTypeEnum> floors;
        std::vector<OverlayTypeEnum> covers;
    };

    Lesson(SceneObject& parent, std::string key, const TutorialOverlay& overlay);

    /// Allows only this swap. Its two cells are lit, and so are `alsoLit`.
    Lesson& Swap(LocalizedString term, Vector2Int from, Vector2Int to, Cells alsoLit = {});
    /// Allows only a tap on this cell, which must hold a powerup by then.
    Lesson& Tap(LocalizedString term, Vector2Int cell, Cells alsoLit = {});
    /// Lights everything of these kinds, until a tap.
    Lesson& Show(LocalizedString term, Kinds kinds);
    /// Only speaks, until a tap.
    Lesson& Say(LocalizedString term);
    /// Lights a part of the interface, until a tap.
    Lesson& Point(LocalizedString term, SceneObject& widget);
    /// Has the player press a booster's button, and waits until the booster is done. The booster rings in as newly
    /// unlocked, and that use is free.
    Lesson& UseBooster(LocalizedString term, BoosterButton& button);
    /// Keeps these cells from matching and from being hit, from the start until the step after this call is reached.
    /// That saves a later step's pieces from the cascades of an earlier one.
    Lesson& Keep(Cells cells);
    /// Any other step.
    Lesson& Then(DrelkAssets::Tutorial::TutorialStep& step);

private:
    /// Appends a step that shows a message, after whatever must come before it.
    template <class Step>
    Step& AddStep(LocalizedString term);
    void Settle();

    DrelkAssets::Tutorial::Tutorial& tutorial_;
    TutorialOverlay overlay_;
    Ref<TutorialAction_LockCells> kept_;
    bool hasSpoken_ = false;
    bool hasMoved_ = false;
};
