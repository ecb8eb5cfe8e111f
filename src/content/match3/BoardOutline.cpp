#include "content/match3/BoardOutline.hpp"

#include "content/match3/BoardOrder.hpp"
#include "match3/presentation/borders/GridCellBorderManager.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {

/// From the middle of a cell to the middle of the frame.
constexpr float kReach = 0.575f;
/// A side is a middle piece half a cell long with a short piece at each end.
constexpr float kEndOffset = 0.375f;
/// Straight pieces overlap a hair, so that no seam shows between them.
constexpr float kStretch = 1.05f;
constexpr float kUpright = 90;

class Frame {
public:
    Frame(SceneObject& cell, int order) : root_(cell.AddChild("Outline")), order_(order) {}

    SceneObject& Root() { return root_; }

    SceneObject& AddMiddle(Vector2 side) {
        SceneObject& piece = AddStraight("board/borders/outline_side", side * kReach, side.x == 0 ? 0 : kUpright);
        AddSprite(piece, "board/borders/stud", order_ + 1);
        AddSprite(piece, "board/borders/shadow", BoardOrder::kShadow);
        return piece;
    }

    /// `towards` points from the middle of the cell to the corner.
    void AddCorner(const BorderPieces::Corner& corner, Vector2 towards) {
        corner.horizontal = AddStraight("board/borders/outline_end", towards * Vector2(kEndOffset, kReach), 0);
        corner.vertical = AddStraight("board/borders/outline_end", towards * Vector2(kReach, kEndOffset), kUpright);
        corner.convex = AddPiece("board/borders/outline_convex", towards / 2.0f, towards);
        corner.concave = AddPiece("board/borders/outline_concave", towards / 2.0f, towards);
    }

private:
    SceneObject& AddStraight(std::string_view sprite, Vector2 position, float angle) {
        SceneObject& piece = AddPiece(sprite, position, {kStretch, 1});
        piece.SetLocalAngle(angle);
        return piece;
    }

    SceneObject& AddPiece(std::string_view sprite, Vector2 position, Vector2 scale) {
        SceneObject& piece = AddSprite(root_, sprite, order_, position).Object();
        piece.SetLocalScale({scale, 1});
        piece.SetActive(false);
        return piece;
    }

    SceneObject& root_;
    int order_;
};

}  // namespace

void AddBoardOutline(SceneObject& cell, int order) {
    Frame frame(cell, order);
    auto& borders = frame.Root().Add<GridCellBorderManager>();
    borders.topCenterBorder = frame.AddMiddle({0, 1});
    borders.rightCenterBorder = frame.AddMiddle({1, 0});
    borders.bottomCenterBorder = frame.AddMiddle({0, -1});
    borders.leftCenterBorder = frame.AddMiddle({-1, 0});
    frame.AddCorner(borders.TopRight(), {1, 1});
    frame.AddCorner(borders.BottomRight(), {1, -1});
    frame.AddCorner(borders.BottomLeft(), {-1, -1});
    frame.AddCorner(borders.TopLeft(), {-1, 1});
}
