/*
 * Finds groups of equal pieces around one place of the board without changing the board. The
 * detectors share Viewpoint, which takes its colour group from the piece at that place and
 * measures runs of equal, usable neighbours; lines, crossings, corners and T shapes are then
 * decided by run lengths, and squares by fixed offsets. For T and L shapes DetectMatch also finds
 * a centre elsewhere on the piece's line, while HasMatchAfterSwap accepts just the given place as
 * the centre. GetCellsToHighlight returns the other cells and leaves the given one out.
 */
#include "match3/engine/matching/MatchDetector.hpp"

#include "match3/engine/content/Dot.hpp"
#include "match3/engine/grid/Grid.hpp"

using Gameplay::Match;
using Gameplay::MatchTypeEnum;
using Match3::CellList;
using Match3::GridCell;
using enum QuadDirectionEnum;

namespace {

/// A line of three is a piece with this many more beside it.
constexpr int kArm = 2;

/// A direction on the board and its opposite.
struct Axis {
    QuadDirectionEnum back;
    QuadDirectionEnum forth;
};

constexpr Axis kRow{Left, Right};
constexpr Axis kColumn{Up, Down};

/// The board as seen from one place, looking for the colour of the piece that stands there.
class Viewpoint {
public:
    // dot_ is read from cell_, so cell_ must stay declared before it. Where there is no cell or no
    // dot, dot_ is null, Fits is false and every run is 0. The grid and the test are kept by
    // reference and must outlive the viewpoint.
    Viewpoint(const Grid& grid, int x, int y, const CellTest& isCellUsable)
        : grid_(grid),
          place_(x, y),
          isCellUsable_(isCellUsable),
          cell_(grid.Item(x, y)),
          dot_(cell_ ? cell_->ItemAsDot() : nullptr) {}

    GridCell* Cell(Vector2Int offset = {}) const { return grid_.Item(place_ + offset); }

    Viewpoint Moved(QuadDirectionEnum direction, int steps) const {
        // A negative number of steps goes the opposite way, which lets the walks below use one
        // direction for offsets on both sides. The new viewpoint takes its colour from the piece
        // at the new place.
        const Vector2Int place = place_ + Grid::Step(direction) * steps;
        return {grid_, place.x, place.y, isCellUsable_};
    }

    /// Whether the cell at that offset is usable and holds an equal piece.
    bool Fits(Vector2Int offset) const {
        const GridCell* cell = Cell(offset);
        // The order matters: dot_ is checked before it is read, and GridCellMatches rejects a null
        // cell before the usability test dereferences it.
        return dot_ && MatchDetector::GridCellMatches(cell, dot_->ColorGroup()) && isCellUsable_(*cell);
    }

    // Counts equal pieces next to this one in an unbroken row, not this one itself. In red, red,
    // [red], red, blue the run is 2 to the left and 1 to the right. An unusable cell ends the run
    // like another colour does.
    int Run(QuadDirectionEnum direction) const {
        int length = 0;
        while (Fits(Grid::Step(direction) * (length + 1))) {
            ++length;
        }
        return length;
    }

    // The two sides are added up, so a piece with one equal neighbour on each side is in a line of
    // three just like a piece at its end.
    bool IsInLine(Axis axis) const { return Run(axis.back) + Run(axis.forth) >= kArm; }
    bool IsInsideLine(Axis axis) const { return Run(axis.back) > 0 && Run(axis.forth) > 0; }

    /// The side on which a whole arm leaves along the axis, the back one first.
    std::optional<QuadDirectionEnum> Arm(Axis axis) const {
        // Unlike IsInLine, this wants both pieces on the same side: runs of 1 and 1 make a line
        // but no arm.
        if (Run(axis.back) >= kArm) {
            return axis.back;
        }
        return Run(axis.forth) >= kArm ? std::optional(axis.forth) : std::nullopt;
    }

    void AddCells(QuadDirectionEnum direction, int length, CellList& cells) const {
        MatchDetector::AddCellsTowards(grid_, place_.x, place_.y, direction, length, cells);
    }

    void AddRun(QuadDirectionEnum direction, CellList& cells) const { AddCells(direction, Run(direction), cells); }

    /// The equal pieces on both sides.
    CellList Line(Axis axis) const {
        CellList cells;
        AddRun(axis.back, cells);
        AddRun(axis.forth, cells);
        return cells;
    }

private:
    const Grid& grid_;
    Vector2Int place_;
    const CellTest& isCellUsable_;
    const GridCell* cell_;
    const Dot* dot_;
};

Match MatchAround(const Viewpoint& centre, CellList others, MatchTypeEnum type) {
    // The centre's cell always comes first in the match; the runs leave it out, so it is not
    // listed twice.
    others.insert(others.begin(), centre.Cell());
    return Match(std::move(others), type);
}

std::optional<Match> DetectLine(const Viewpoint& piece, Axis axis, MatchTypeEnum type) {
    return piece.IsInLine(axis) ? std::optional(MatchAround(piece, piece.Line(axis), type)) : std::nullopt;
}

/// Walks the line through `piece` for the first place where another line crosses it.
std::optional<Match> DetectCrossing(const Viewpoint& piece, Axis along, Axis across) {
    if (!piece.IsInLine(along)) {
        return std::nullopt;
    }
    const int back = piece.Run(along.back);
    const int forth = piece.Run(along.forth);
    // Visits the whole line from its back end to its front. With one equal piece behind and two
    // ahead the offsets are -1, 0, 1 and 2, and 0 is the piece itself.
    for (int offset = -back; offset <= forth; ++offset) {
        const Viewpoint crossing = piece.Moved(along.forth, offset);
        // Needs three in a row across as well, wherever the crossing sits in them, so an L or a
        // plus is found here just as a T is.
        if (crossing.IsInLine(across)) {
            CellList cells;
            for (const QuadDirectionEnum direction : {Left, Right, Up, Down}) {
                // Takes the full run on all four sides, so arms longer than two are cleared whole.
                crossing.AddRun(direction, cells);
            }
            return MatchAround(crossing, std::move(cells), MatchTypeEnum::LShaped);
        }
    }
    return std::nullopt;
}

/// Walks the line through `piece` for the first corner whose arm along that line includes the piece.
std::optional<Match> DetectCorner(const Viewpoint& piece, Axis along, Axis across) {
    const int back = piece.Run(along.back);
    const int forth = piece.Run(along.forth);
    for (int offset = -back; offset <= forth; ++offset) {
        const Viewpoint corner = piece.Moved(along.forth, offset);
        // Seen from the corner, the run back is `back + offset` long, and it reaches the piece
        // only if the corner is not behind it. With one equal piece on each side, offset 1 gives 1
        // + 1 = 2: the corner is the front end and its arm leads back through the piece. Offset -1
        // mirrors this, and offset 0 finds no arm, since each side has just one.
        const bool armLeadsBack = offset >= 0 && back + offset >= kArm;
        const bool armLeadsForth = offset <= 0 && forth - offset >= kArm;
        if (const auto otherArm = corner.Arm(across); otherArm && (armLeadsBack || armLeadsForth)) {
            CellList cells;
            // Two runs are added, one for each axis; equal pieces on the other sides of the corner
            // stay out of the match. If the piece is the corner and both arms along the line
            // qualify, the back one is taken.
            corner.AddRun(armLeadsBack ? along.back : along.forth, cells);
            corner.AddRun(*otherArm, cells);
            return MatchAround(corner, std::move(cells), MatchTypeEnum::LShaped);
        }
    }
    return std::nullopt;
}

bool IsMiddleOfT(const Viewpoint& piece, Axis bar, Axis stem) {
    // The bar needs a neighbour on both sides and the stem a whole arm on one, which makes five
    // pieces with the middle.
    return piece.IsInsideLine(bar) && piece.Arm(stem);
}

void AddCellsOfT(const Viewpoint& piece, Axis bar, Axis stem, CellList& cells) {
    if (IsMiddleOfT(piece, bar, stem)) {
        // Takes one cell on each side of the bar and two of the stem, however long the runs are.
        // Arm has a value here because IsMiddleOfT has tested it.
        piece.AddCells(bar.back, 1, cells);
        piece.AddCells(bar.forth, 1, cells);
        piece.AddCells(*piece.Arm(stem), kArm, cells);
    }
}

/// One of the four squares that a place can be a corner of.
struct Square {
    // Offset from the place to the square's top left cell; y grows downwards, so {0, -1} is the
    // cell above.
    Vector2Int topLeft;
    std::array<Vector2Int, 3> others;
};

/// Clockwise from the one up and to the right.
constexpr Square kSquares[] = {
    {{0, -1}, {{{0, -1}, {1, -1}, {1, 0}}}},
    {{0, 0}, {{{1, 0}, {1, 1}, {0, 1}}}},
    {{-1, 0}, {{{0, 1}, {-1, 1}, {-1, 0}}}},
    {{-1, -1}, {{{-1, 0}, {-1, -1}, {0, -1}}}},
};

/// The cells along a square's sides, from its top left cell.
constexpr Vector2Int kAroundSquare[] = {{0, -1}, {1, -1}, {2, 0}, {2, 1}, {0, 2}, {1, 2}, {-1, 0}, {-1, 1}};

const Square* FindSquare(const Viewpoint& piece) {
    for (const Square& square : kSquares) {
        // The first square that fits wins, so in a larger block of equal pieces the order of
        // kSquares decides which one is used.
        if (std::ranges::all_of(square.others, [&](Vector2Int offset) { return piece.Fits(offset); })) {
            return &square;
        }
    }
    return nullptr;
}

CellList OtherCellsOf(const Square& square, const Viewpoint& piece) {
    return {piece.Cell(square.others[0]), piece.Cell(square.others[1]), piece.Cell(square.others[2])};
}

}  // namespace

bool MatchDetector::GridCellMatches(const GridCell* cell, Match3::ColorMask colorGroup) {
    const Dot* dot = cell ? cell->ItemAsDot() : nullptr;
    return dot && dot->ColorGroup() == colorGroup;
}

void MatchDetector::AddCellsTowards(const Grid& grid, int x, int y, QuadDirectionEnum direction, int length,
                                    CellList& cells) {
    // Starts one step away, leaving out the cell at (x, y). The length must not lead past the
    // cells that exist, which holds for lengths taken from a run or an arm.
    for (int distance = 1; distance <= length; ++distance) {
        cells.emplace_back(grid.Item(Vector2Int(x, y) + Grid::Step(direction) * distance));
    }
}

int HorizontalMatchDetector::GetLeftLength(const Grid& grid, int x, int y, const CellTest& isCellUsable) {
    return Viewpoint(grid, x, y, isCellUsable).Run(Left);
}

int HorizontalMatchDetector::GetRightLength(const Grid& grid, int x, int y, const CellTest& isCellUsable) {
    return Viewpoint(grid, x, y, isCellUsable).Run(Right);
}

std::optional<Match> HorizontalMatchDetector::DetectMatch(const Grid& grid, int x, int y,
                                                          const CellTest& isCellUsable) const {
    return DetectLine({grid, x, y, isCellUsable}, kRow, MatchTypeEnum::Horizontal);
}

bool HorizontalMatchDetector::HasMatchAfterSwap(const Grid& grid, int x, int y, const CellTest& isCellUsable) const {
    // Reads the board as it stands, so the answer is about a swap only while the swapped pieces
    // are in their new places.
    return Viewpoint(grid, x, y, isCellUsable).IsInLine(kRow);
}

CellList HorizontalMatchDetector::GetCellsToHighlight(const Grid& grid, int x, int y,
                                                      const CellTest& isCellUsable) const {
    // No minimum length is applied: a single equal neighbour gives a list of one cell.
    return Viewpoint(grid, x, y, isCellUsable).Line(kRow);
}

int VerticalMatchDetector::GetTopLength(const Grid& grid, int x, int y, const CellTest& isCellUsable) {
    return Viewpoint(grid, x, y, isCellUsable).Run(Up);
}

int VerticalMatchDetector::GetBottomLength(const Grid& grid, int x, int y, const CellTest& isCellUsable) {
    return Viewpoint(grid, x, y, isCellUsable).Run(Down);
}

std::optional<Match> VerticalMatchDetector::DetectMatch(const Grid& grid, int x, int y,
                                                        const CellTest& isCellUsable) const {
    return DetectLine({grid, x, y, isCellUsable}, kColumn, MatchTypeEnum::Vertical);
}

bool VerticalMatchDetector::HasMatchAfterSwap(const Grid& grid, int x, int y, const CellTest& isCellUsable) const {
    return Viewpoint(grid, x, y, isCellUsable).IsInLine(kColumn);
}

CellList VerticalMatchDetector::GetCellsToHighlight(const Grid& grid, int x, int y,
                                                    const CellTest& isCellUsable) const {
    return Viewpoint(grid, x, y, isCellUsable).Line(kColumn);
}

std::optional<Match> TShapedMatchDetector::DetectMatch(const Grid& grid, int x, int y,
                                                       const CellTest& isCellUsable) const {
    const Viewpoint piece(grid, x, y, isCellUsable);
    const auto match = DetectCrossing(piece, kRow, kColumn);
    // The second walk is needed for a piece at the foot of an upright T: it is in no row of three,
    // but walking up its column reaches the bar.
    return match ? match : DetectCrossing(piece, kColumn, kRow);
}

bool TShapedMatchDetector::HasMatchAfterSwap(const Grid& grid, int x, int y, const CellTest& isCellUsable) const {
    const Viewpoint piece(grid, x, y, isCellUsable);
    // Tries the place as the middle of an upright or upside-down T, then of one lying on its side.
    // A piece at the end of a bar or stem gives false here, although DetectMatch would find its
    // match.
    return IsMiddleOfT(piece, kRow, kColumn) || IsMiddleOfT(piece, kColumn, kRow);
}

CellList TShapedMatchDetector::GetCellsToHighlight(const Grid& grid, int x, int y, const CellTest& isCellUsable) const {
    const Viewpoint piece(grid, x, y, isCellUsable);
    CellList cells;
    AddCellsOfT(piece, kRow, kColumn, cells);
    AddCellsOfT(piece, kColumn, kRow, cells);
    return cells;
}

std::optional<Match> LShapedMatchDetector::DetectMatch(const Grid& grid, int x, int y,
                                                       const CellTest& isCellUsable) const {
    const Viewpoint piece(grid, x, y, isCellUsable);
    const auto match = DetectCorner(piece, kRow, kColumn);
    // The row is walked first; the column walk catches a piece whose arm to the corner is
    // vertical.
    return match ? match : DetectCorner(piece, kColumn, kRow);
}

bool LShapedMatchDetector::HasMatchAfterSwap(const Grid& grid, int x, int y, const CellTest& isCellUsable) const {
    const Viewpoint piece(grid, x, y, isCellUsable);
    // True only if the place is itself the corner, with two equal pieces along the row and two
    // along the column.
    return piece.Arm(kRow) && piece.Arm(kColumn);
}

CellList LShapedMatchDetector::GetCellsToHighlight(const Grid& grid, int x, int y, const CellTest& isCellUsable) const {
    const Viewpoint piece(grid, x, y, isCellUsable);
    CellList cells;
    for (const Axis axis : {kColumn, kRow}) {
        if (const auto arm = piece.Arm(axis)) {
            // Adds exactly two cells for each axis, even if the run is longer. An axis without an
            // arm is skipped, so the result can also hold the two cells of a single arm.
            piece.AddCells(*arm, kArm, cells);
        }
    }
    return cells;
}

std::optional<Match> SquareMatchDetector::DetectMatch(const Grid& grid, int x, int y,
                                                      const CellTest& isCellUsable) const {
    const Viewpoint piece(grid, x, y, isCellUsable);
    const Square* square = FindSquare(piece);
    if (!square) {
        return std::nullopt;
    }
    Match match = MatchAround(piece, OtherCellsOf(*square, piece), MatchTypeEnum::Square);
    for (const Vector2Int& side : kAroundSquare) {
        // The sides are counted from the square's top left cell, not from the piece. If the piece
        // is the bottom right corner, topLeft is (-1, -1) and the side (2, 0) becomes (1, -1), the
        // cell to the right of the top right corner. Up to eight equal neighbours join this way;
        // cells that touch the square only diagonally do not.
        if (piece.Fits(square->topLeft + side)) {
            match.AddCell(*piece.Cell(square->topLeft + side));
        }
    }
    return match;
}

bool SquareMatchDetector::HasMatchAfterSwap(const Grid& grid, int x, int y, const CellTest& isCellUsable) const {
    return FindSquare({grid, x, y, isCellUsable}) != nullptr;
}

CellList SquareMatchDetector::GetCellsToHighlight(const Grid& grid, int x, int y, const CellTest& isCellUsable) const {
    const Viewpoint piece(grid, x, y, isCellUsable);
    // FindSquare checks just the other three cells, so the place's own cell is tested here for
    // being usable.
    const Square* square = piece.Fits({0, 0}) ? FindSquare(piece) : nullptr;
    return square ? OtherCellsOf(*square, piece) : CellList();
}
