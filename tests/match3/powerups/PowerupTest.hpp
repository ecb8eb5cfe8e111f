#pragma once

#include "match3/engine/content/Dot.hpp"
#include "match3/powerups/ApplyingPowerupManager.hpp"
#include "match3/powerups/ColorClearer.hpp"
#include "match3/powerups/boosters/BoosterManager.hpp"
#include "match3/powerups/combos/PowerupCombo.hpp"
#include "platform/core/Strings.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/render/Camera.hpp"
#include "support/BoardTest.hpp"

/// A board that remembers where its first pieces stood, and so can draw which of them an attack has cleared.
class PowerupTest : public BoardTest {
protected:
    using Placements = std::vector<std::pair<Vector2Int, std::string>>;

    PowerupTest() {
        Dot::Cleared_Static.Add(scope, [this](Dot& dot, Vector3) { NoteCleared(dot); });
    }

    /// A square of pieces whose colours run in a pattern without matches, with some of them replaced.
    void PlaySquare(int size, const Placements& placements, std::string_view settings = "") {
        std::string board;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const auto placed = std::ranges::find(placements, Vector2Int(x, y), &Placements::value_type::first);
                board += placed != placements.end() ? placed->second : std::string(1, "rygbp"[(x + 2 * y) % 5]);
                board += ' ';
            }
            board += '\n';
        }
        PlayAndWatch(board, settings);
    }

    void PlayAndWatch(std::string_view board, std::string_view settings = "") {
        const Grid& grid = Play(board, settings).Grid();
        homes_.clear();
        marks_.assign(grid.Height(), std::string(grid.Width(), '#'));
        for (const auto& cell : grid.Cells()) {
            marks_[cell->Coordinates().y][cell->Coordinates().x] = cell->ItemAsDot() ? '.' : 'o';
            if (cell->ItemAsDot()) {
                homes_[cell->ItemAsDot()] = cell->Coordinates();
            }
        }
        Settle();
    }

    /// The finger comes down on one point of the world and leaves from another.
    void Stroke(Vector3 from, Vector3 to) {
        const Camera& camera = *Camera::Main();
        InputFeed::Press(camera.WorldToScreenPoint(from));
        StepFrames();
        InputFeed::Move(camera.WorldToScreenPoint(to));
        StepFrames();
        InputFeed::Release(camera.WorldToScreenPoint(to));
        StepFrames();
    }

    void Touch(Vector3 point) { Stroke(point, point); }
    void Touch(int x, int y) { Touch(Cell(x, y).Position()); }
    void Drag(Vector2Int from, Vector2Int to) { Stroke(Cell(from.x, from.y).Position(), Cell(to.x, to.y).Position()); }

    /// A word a row: `x` for a piece that was cleared, `.` for one that was not, `o` for any other item.
    std::vector<std::string> Cleared() const { return marks_; }

    static void ExpectNothingAtWork() {
        EXPECT_FALSE(ApplyingPowerupManager::HasApplyingPowerups());
        EXPECT_FALSE(ApplyingPowerupManager::HasCellOccupiedByPowerup());
        EXPECT_FALSE(ColorClearer::IsAnyApplying());
        EXPECT_FALSE(PowerupCombo_ColorAny::IsApplying());
        EXPECT_FALSE(BoosterManager::IsBoosterRunning());
    }

    SubscriptionScope scope;

private:
    void NoteCleared(Dot& dot) {
        if (const auto home = homes_.extract(&dot)) {
            marks_[home.mapped().y][home.mapped().x] = 'x';
        }
    }

    std::unordered_map<const Dot*, Vector2Int> homes_;
    std::vector<std::string> marks_;
};
