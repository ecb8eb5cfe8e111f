// The colours of new pieces: the board's main lever of difficulty.

#include "match3/engine/content/Dot.hpp"
#include "match3/engine/difficulty/RandomDotColorLeniencyProvider.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"

using namespace Match3;

namespace {

// A NaN would fail the leniency comparisons further down, which could leave GetRandomColorForCell
// with no colour in its window. Any other value passes unchanged, even one outside 0 to 1.
float Sanitized(float leniency) {
    if (std::isnan(leniency)) {
        Log::Error("Leniency is NaN! Setting to zero");
        return 0;
    }
    return leniency;
}

ColorMask NoColorLeft() {
    Log::Error("If you see this error something has gone wrong :(");
    return ColorUtility::NONE;
}

/// The colour that the pieces at all of these places share, if they do.
std::optional<ColorMask> SharedColor(const Grid& grid, const std::vector<Vector2Int>& places) {
    const GridCell* first = grid.Item(places.front());
    const Dot* dot = first ? first->ItemAsDot() : nullptr;
    // Dereferences dot, so it may run only when dot is set; the short-circuit in the return
    // statement sees to that.
    const auto isEqual = [&](Vector2Int place) {
        return MatchDetector::GridCellMatches(grid.Item(place), dot->ColorGroup());
    };
    return dot && std::ranges::all_of(places, isEqual) ? std::optional(dot->ColorGroup()) : std::nullopt;
}

/// What a new piece would find in one direction.
struct Scan {
    /// Pieces of its colour right beside it.
    int run = 0;
    /// 1 when another lies beyond a single piece of a different colour.
    int nearMatches = 0;
};

// Starts at the neighbour of place, never at place itself. For a red piece, neighbours red, red,
// blue, red give a run of 2 and one near match; blue, red gives a run of 0 and one near match;
// red, blue, blue gives a run of 1 and none.
Scan ScanFrom(const Grid& grid, Vector2Int place, QuadDirectionEnum direction, ColorMask color,
              const CellTest& isUsable) {
    Scan scan;
    bool hasSeenGap = false;
    for (place += Grid::Step(direction); const GridCell* cell = grid.Item(place); place += Grid::Step(direction)) {
        // The new piece will fall through these.
        if (direction == QuadDirectionEnum::Down && !cell->HasItem()) {
            continue;
        }
        // Such a cell blocks the view, also right after the gap, so nothing beyond it counts.
        if (!cell->ItemAsDot() || !isUsable(*cell)) {
            break;
        }
        const bool isOfColor = cell->ItemAsDot()->ColorGroup() == color;
        if (hasSeenGap) {
            scan.nearMatches = isOfColor ? 1 : 0;
            break;
        }
        scan.run += isOfColor ? 1 : 0;
        hasSeenGap = !isOfColor;
    }
    return scan;
}

/// Tells colours apart in the log: the pure hue that lies so far around the colour wheel.
Color GetColor(int colorIndex, int colorCount) {
    if (colorIndex < 0 || colorIndex >= colorCount) {
        return {0, 0, 0, 1};
    }
    constexpr float kSextants = 6;
    const float hue = kSextants * static_cast<float>(colorIndex) / static_cast<float>(colorCount);
    const auto channel = [hue](float peak) {
        // Distance to the peak the short way round: for hue 5 and peak 0, Repeat(8, 6) is 2, and 2
        // - 3 gives a distance of 1, not 5. A channel is full up to distance 1 and gone from
        // distance 2, so hue 1 is yellow.
        const float distance = std::abs(Math::Repeat(hue - peak + kSextants / 2, kSextants) - kSextants / 2);
        return Math::Clamp01(2 - distance);
    };
    return {channel(0), channel(2), channel(4), 1};
}

std::string ColorToHex(const Color& color) {
    const auto byte = [](float channel) { return Math::RoundToInt(255 * channel); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

void LogColors(std::string_view title, const std::vector<ColorMask>& colors) {
    Log::Warning("{}: {}{}", title, fmt::join(colors, " "), colors.empty() ? "" : " ");
}

}  // namespace

// Strikes out colours that would complete a line of three or a 2x2 square, then picks evenly from
// the rest. It looks only at cells with smaller x or y, so the check covers all neighbours only if
// the grid is filled towards larger x and y.
ColorMask Match3Runner::GetRandomColorForCell_Generation(int x, int y, float leniency,
                                                         const ColorList& disallowedColors) {
    leniency = Sanitized(leniency);
    const ColorList allowed = ColorUtility::GetColorsExcept(disallowedColors);
    if (allowed.empty()) {
        return NoColorLeft();
    }

    const std::vector<Vector2Int> almostMatches[] = {
        {{x - 1, y}, {x - 2, y}},
        {{x, y - 1}, {x, y - 2}},
        {{x, y - 1}, {x - 1, y}, {x - 1, y - 1}},
    };
    ColorList candidates = allowed;
    for (const auto& places : almostMatches) {
        // Each shape that shares a colour makes its own draw. At leniency 0.3 the colour goes when
        // the draw is 0.3 or more, about 70% of the time; at 0 it always goes.
        if (const auto color = SharedColor(Grid(), places); color && Random::Value() >= leniency) {
            Lists::Remove(candidates, *color);
        }
    }
    // The fallback picks from allowed, so the piece may complete a match but still never gets a
    // disallowed colour.
    if (candidates.empty()) {
        Log::Warning(
            "No eligible colors found for cell at ({}, {}) that wouldn't create a match, returning a random color", x,
            y);
        return Random::Pick(allowed);
    }
    return Random::Pick(candidates);
}

// Scores each permitted colour, keeps those whose score suits the leniency, adds long-absent ones
// and lets PickByRecency draw. Once the grid has been generated, each call also changes the
// recencies that later calls depend on.
ColorMask Match3Runner::GetRandomColorForCell(int x, int y, float leniency, const ColorList& disallowedColors,
                                              bool gravityPrediction) {
    Log::Warning("<color=red>LMAO:</color> Generating random color for cell @ {},{}", x, y);
    leniency = Sanitized(leniency);
    const int landingRow = gravityPrediction ? PredictLandingRow(x, y) : y;
    Log::Warning("Actual y: {}, predicted y: {}", y, landingRow);

    std::multimap<int, ColorMask> byScore;
    // While finish powerups are being applied, disallowedColors is ignored and every colour
    // competes.
    for (const ColorMask color :
         ColorUtility::GetColorsExcept(isApplyingFinishPowerups_ ? ColorList() : disallowedColors)) {
        byScore.insert({ScoreColor(color, x, y, landingRow), color});
    }
    // Must come before begin() and rbegin() are dereferenced below.
    if (byScore.empty()) {
        return NoColorLeft();
    }

    // A window as wide as the range of scores slides across that range as the leniency grows.
    const auto low = static_cast<float>(byScore.begin()->first);
    const auto high = static_cast<float>(byScore.rbegin()->first);
    // With scores from 0 to 8, leniency 0 admits only 0, 0.25 admits 0 to 4, 0.5 everything, 0.75
    // admits 4 to 8, and 1 only 8. From 0 to 1 the window always holds the lowest or the highest
    // score, so bestColors is not empty.
    const float minimum = Math::Lerp(low, high, 2 * leniency - 1);
    const float maximum = Math::Lerp(low, high, 2 * leniency);
    Log::Warning("Lowest and highest match scores: {}, {}, leniency: {}, minimum and maximum match scores: {}, {}", low,
                 high, leniency, minimum, maximum);

    ColorList bestColors;
    ColorList pityColors;
    for (const auto& [score, color] : byScore) {
        // Both ends are inclusive: when all scores are equal, the window shrinks to that one value
        // and must still admit every colour.
        if (static_cast<float>(score) >= minimum && static_cast<float>(score) <= maximum) {
            bestColors.push_back(color);
        } else if (hasGeneratedGrid_ && GetColorRecency(color) <= colorRecencyPityThreshold) {
            pityColors.push_back(color);
        }
    }
    LogColors("Best colors", bestColors);
    LogColors("Pity colors", pityColors);

    // Drawn before the recencies change, so that the weights reflect the time before this piece.
    const ColorMask chosen = PickByRecency(bestColors, pityColors);
    if (hasGeneratedGrid_) {
        for (const auto& [score, color] : byScore) {
            UpdateColorRecency(color, color == chosen);
        }
    }
    return chosen;
}

// Adds one row for each empty cell below, because the pieces in between fall as well. From y = 2,
// with row 3 filled, row 4 empty and row 5 filled, the result is 3. A cell with spawner data ends
// the count.
int Match3Runner::PredictLandingRow(int x, int y) const {
    int landingRow = y;
    for (int row = y + 1; row < Grid().Height() && !CellHasSpawnerData(Grid().Item(x, row)); ++row) {
        const GridCell* cell = Grid().Item(x, row);
        landingRow += cell && !cell->HasItem() ? 1 : 0;
    }
    return landingRow;
}

/// How much a piece of this colour would add to lines and squares.
int Match3Runner::ScoreColor(ColorMask color, int x, int y, int landingRow) const {
    // Sideways neighbours are those of the landing row. The vertical scans start at y: the
    // downward one skips empty cells by itself, whereas an upward one from the landing row could
    // stop at a cell the piece falls through.
    const Scan left = ScanFrom(Grid(), {x, landingRow}, QuadDirectionEnum::Left, color, isUsableForMatch_);
    const Scan right = ScanFrom(Grid(), {x, landingRow}, QuadDirectionEnum::Right, color, isUsableForMatch_);
    const Scan up = ScanFrom(Grid(), {x, y}, QuadDirectionEnum::Up, color, isUsableForMatch_);
    const Scan down = ScanFrom(Grid(), {x, y}, QuadDirectionEnum::Down, color, isUsableForMatch_);
    const int nearMatches = left.nearMatches + right.nearMatches + up.nearMatches + down.nearMatches;

    // The runs already show a match beside the piece and one above or below it, so only the
    // diagonal corner is left to check for a 2x2 square.
    const auto square = [&](const Scan& beside, const Scan& aboveOrBelow, Vector2Int offset) {
        const GridCell* corner = Grid().Item(x + offset.x, landingRow + offset.y);
        const bool hasSides = beside.run > 0 && aboveOrBelow.run > 0;
        return hasSides && MatchDetector::GridCellMatches(corner, color) && isUsableForMatch_(*corner) ? 1 : 0;
    };
    const int squares = square(left, up, {-1, -1}) + square(left, down, {-1, 1}) + square(right, up, {1, -1}) +
                        square(right, down, {1, 1});

    // If the four values were 3, 3, 5 and 1, a run of 2 to the left and 1 below with a matching
    // corner between them would score 3 * 2 + 3 * 1 + 5 = 14.
    const int score = FinalHorizontalLengthValue() * (left.run + right.run) +
                      FinalVerticalLengthValue() * (up.run + down.run) + FinalSquareMatchValue() * squares +
                      FinalMatchIfSwapValue() * nearMatches;
    if (Log::IsOn(LogLevel::Warning)) {
        Log::Warning("<color=#{}>COLOR</color> Left: {}, right: {}, top: {}, bottom: {}, match if swap: {}",
                     ColorToHex(GetColor(ColorUtility::GetColorIndex(color), ColorUtility::kColorCount)), left.run,
                     right.run, up.run, down.run, nearMatches);
        Log::Warning("Color {} match score: {}", color, score);
    }
    return score;
}

/// The longer a colour has not come, the likelier it is.
ColorMask Match3Runner::PickByRecency(const ColorList& bestColors, const ColorList& pityColors) {
    std::vector<std::pair<ColorMask, float>> weights;
    float totalWeight = 0;
    const auto weigh = [&](const ColorList& colors, float baseWeight) {
        for (const ColorMask color : colors) {
            // Runs from 0 for a colour just chosen to 1 for one whose recency is down to 0; the
            // casts prevent integer division. With recency 5 of 10, influence 2 and base weight 1,
            // the weight is 1 * (1 + 2 * 0.5) = 2.
            const float absence =
                static_cast<float>(maxColorRecency - GetColorRecency(color)) / static_cast<float>(maxColorRecency);
            const float weight = baseWeight * (1 + recencyInfluence * absence);
            Log::Info("Color {} weight: {}", color, weight);
            weights.emplace_back(color, weight);
            totalWeight += weight;
        }
    };
    weigh(bestColors, bestColorWeight);
    weigh(pityColors, pityColorWeight);

    // Lays the weights end to end and finds the one under the mark. With weights 2, 1, 1 and a
    // draw of 0.6 the mark is 2.4: past the first, leaving 0.4, which falls in the second.
    float mark = Random::Value() * totalWeight;
    for (const auto& [color, weight] : weights) {
        if (mark < weight) {
            return color;
        }
        mark -= weight;
    }
    // Reached when rounding or a draw at the very top leaves the mark beyond the last weight.
    return Random::Pick(bestColors);
}

// During the finish and in tutorials all colours read as equally long absent, so only the base
// weights tell them apart.
int Match3Runner::GetColorRecency(ColorMask color) {
    return isFinishing_ || IsTutorialRunning() ? 0 : colorRecency[color];
}

void Match3Runner::UpdateColorRecency(ColorMask color, bool selected) {
    if (!isFinishing_ && !IsTutorialRunning()) {
        // With a maximum of 10 and a decay of 3, a chosen colour goes 10, 7, 4, 1, 0 over the
        // picks that pass it over, then stays at 0.
        colorRecency[color] = selected ? maxColorRecency : std::max(0, colorRecency[color] - colorRecencyDecayRate);
    }
}

float Match3Runner::CurrentLeniency() const {
    return randomDotColorLeniencyProvider->Leniency();
}

// The last seven parameters are all int, so swapped arguments would compile unnoticed. The
// accumulated colorFactorValueOffset is left as it is.
void Match3Runner::SetGenerationFactors(float newRecencyInfluence, float newBestColorWeight, float newPityColorWeight,
                                        int newColorFactorValueIncreaseOnDrought,
                                        int newColorFactorValueDecreaseOnSpawn,
                                        int newColorFactorValueDecreaseOnPowerup, int newSquareMatchValue,
                                        int newHorizontalLengthValue, int newVerticalLengthValue,
                                        int newMatchIfSwapValue) {
    recencyInfluence = newRecencyInfluence;
    bestColorWeight = newBestColorWeight;
    pityColorWeight = newPityColorWeight;
    colorFactorValueIncreaseOnDrought = newColorFactorValueIncreaseOnDrought;
    colorFactorValueDecreaseOnSpawn = newColorFactorValueDecreaseOnSpawn;
    colorFactorValueDecreaseOnPowerup = newColorFactorValueDecreaseOnPowerup;
    squareMatchValue = newSquareMatchValue;
    horizontalLengthValue = newHorizontalLengthValue;
    verticalLengthValue = newVerticalLengthValue;
    matchIfSwapValue = newMatchIfSwapValue;
}

// Each move without a new powerup raises the offset by the same step; LowerColorFactorValueOffset
// brings it down again, but not below 0.
void Match3Runner::OnMoveFinished(bool powerupCreated) {
    if (!powerupCreated) {
        colorFactorValueOffset += colorFactorValueIncreaseOnDrought;
    }
}

void Match3Runner::LowerColorFactorValueOffset(int amount) {
    colorFactorValueOffset = std::max(0, colorFactorValueOffset - amount);
}
