/*
 * Switches the pieces of one cell's rim on and off, a quarter at a time, from the neighbours that
 * touch that quarter. SetBorders writes all five pieces of each quarter on every call, so nothing
 * is left over from the cell that the graphic drew before.
 */
#include "match3/presentation/borders/ContextualBorderManager.hpp"

#include "platform/core/Log.hpp"

void ContextualBorderManager::SetBorders() {
    const bool isShown = CanShow();
    // For a hidden cell every neighbour reads as false, which turns off all pieces but the convex
    // one; hence only that one tests isShown.
    const Neighbourhood has = isShown ? Neighbours() : Neighbourhood{};

    // `stacked` is the neighbour above or below the quarter, `beside` the one to its left or right.
    const auto setQuarter = [isShown](const Corner& corner, SceneObject& fill, bool stacked, bool diagonal,
                                      bool beside) {
        corner.convex->SetActive(isShown && !stacked && !beside);
        corner.concave->SetActive(stacked && beside && !diagonal);
        fill.SetActive(stacked && beside && diagonal);
        corner.horizontal->SetActive(beside && !stacked);
        corner.vertical->SetActive(stacked && !beside);
    };
    setQuarter(TopRight(), *topRightFill, has.top, has.topRight, has.right);
    setQuarter(BottomRight(), *bottomRightFill, has.bottom, has.bottomRight, has.right);
    setQuarter(BottomLeft(), *bottomLeftFill, has.bottom, has.bottomLeft, has.left);
    setQuarter(TopLeft(), *topLeftFill, has.top, has.topLeft, has.left);

    if (isShown && Log::IsOn()) {
        Log::Info("{}", DescribeCell(has));
    }
}
