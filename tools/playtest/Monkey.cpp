#include "playtest/Monkey.hpp"

#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/tutorial/MergeTutorialMaster.hpp"
#include "platform/device/CommandLine.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/Json.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "playtest/BoardPlayer.hpp"
#include "playtest/LateGame.hpp"
#include "playtest/Target.hpp"

#include <fmt/format.h>

namespace {

constexpr float kSecondsPerMinute = 60;
constexpr float kQuickDrag = 0.1f;
constexpr int kFirstLateLevel = 20;
constexpr int kLastLateLevel = 80;

Match3Runner* PlayableBoard() {
    Match3Runner* runner = Scenes::Find<Match3Runner>();
    return runner && runner->HasGeneratedGrid() && !runner->IsFinishing() ? runner : nullptr;
}

/// A digest of whatever input can change, and time alone hardly does.
std::size_t Situation() {
    std::string state = Scenes::ActiveName();
    for (const SceneObject* control : UsableControls()) {
        state += control->Name();
    }
    for (const auto& [key, value] : SaveStore().Entries()) {
        if (key.find("Time") == std::string::npos) {
            state += std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        }
    }
    if (const Match3Runner* runner = PlayableBoard()) {
        state += std::to_string(runner->UsedLimit());
    }
    return std::hash<std::string>()(state);
}

Vector2 PointOf(const MergeGridCell& cell) {
    return ScreenPointOf(cell.Object());
}

}  // namespace

Monkey::Monkey(Session& session) : session_(session), chance_(~static_cast<std::uint64_t>(session.Options().seed)) {}

void Monkey::Play(float minutes) {
    session_.Launch();
    const double end = session_.SecondsPlayed() + minutes * kSecondsPerMinute;
    double lastChange = session_.SecondsPlayed();
    for (std::size_t situation = Situation(); session_.SecondsPlayed() < end;) {
        PlayOneAntic();
        screens_.merge(OpenScreens());
        if (const std::size_t now = Situation(); std::exchange(situation, now) != now) {
            lastChange = session_.SecondsPlayed();
        }
        if (session_.SecondsPlayed() - lastChange > kStuckAfter) {
            wasStuck_ = true;
            throw PlaytestFailure(fmt::format("stuck in {}: no input has any effect", Scenes::ActiveName()));
        }
    }
}

void Monkey::PlayOneAntic() {
    static constexpr Antic kAntics[] = {
        {900, &Monkey::MakeMove},     {330, &Monkey::TapControl},    {90, &Monkey::DoubleTapControl},
        {200, &Monkey::TapAnywhere},  {120, &Monkey::DragAnywhere},  {20, &Monkey::HoldAnywhere},
        {50, &Monkey::UseTwoFingers}, {10, &Monkey::TurnWheel},      {10, &Monkey::Type},
        {200, &Monkey::Idle},         {10, &Monkey::GoToBackground}, {6, &Monkey::JumpClock},
        {1, &Monkey::Restart},        {20, &Monkey::Stutter},
    };
    int total = 0;
    for (const Antic& antic : kAntics) {
        total += antic.weight;
    }
    int mark = chance_.Range(0, total);
    for (const Antic& antic : kAntics) {
        if ((mark -= antic.weight) < 0) {
            (this->*antic.play)();
            break;
        }
    }
    session_.Wait(chance_.Range(0.02f, 0.4f));
}

Vector2 Monkey::AnyPoint() {
    const float x = chance_.Value();
    return Vector2(x, chance_.Value()) * Screen::Size();
}

std::optional<Vector2> Monkey::AnyControl() {
    // Left to itself it would walk out of every level within seconds.
    constexpr int kMovesPerDistraction = 12;
    const std::vector<SceneObject*> controls = UsableControls();
    const bool isAbsorbed = PlayableBoard() && Time::Scale() > 0 && !OneIn(kMovesPerDistraction);
    return controls.empty() || isAbsorbed ? std::nullopt : std::optional(ScreenPointOf(*AnyOf(controls)));
}

void Monkey::TapControl() {
    if (const auto point = AnyControl()) {
        session_.Tap(*point);
    }
}

void Monkey::DoubleTapControl() {
    if (const auto point = AnyControl()) {
        session_.Tap(*point);
        session_.Tap(*point);
    }
}

void Monkey::TapAnywhere() {
    session_.Tap(AnyPoint());
}

void Monkey::DragAnywhere() {
    const Vector2 from = AnyPoint();
    const Vector2 to = Math::Lerp(from, AnyPoint(), 0.3f);
    session_.Drag(from, to, chance_.Range(0.02f, 0.4f));
}

void Monkey::HoldAnywhere() {
    session_.Press(AnyPoint());
    session_.Wait(chance_.Range(0.3f, 2.0f));
    session_.Release();
}

void Monkey::UseTwoFingers() {
    for (const int finger : {1, 2}) {
        session_.Press(OneIn(2) ? AnyControl().value_or(AnyPoint()) : AnyPoint(), finger);
        if (OneIn(2)) {
            session_.MoveTo(AnyPoint(), kQuickDrag, finger);
        }
    }
    const int first = chance_.Range(1, 3);
    session_.Release(first);
    session_.Release(3 - first);
}

void Monkey::TurnWheel() {
    session_.MoveTo(AnyPoint(), 0);
    InputFeed::TurnWheel(chance_.Range(-4.0f, 4.0f));
}

void Monkey::Type() {
    static const std::vector<std::string> kTexts = {"نارنج", "Sara 12", "<color=#", "{[NAME]}", "\"\\", "   "};
    InputFeed::Type(AnyOf(kTexts));
    const auto key = static_cast<Key>(chance_.Range(0, static_cast<int>(Key::Count)));
    InputFeed::PressKey(key);
    InputFeed::ReleaseKey(key);
}

void Monkey::MakeMove() {
    if (Match3Runner* runner = PlayableBoard()) {
        MoveOnBoard(*runner);
    } else if (MergeGridMaster::instance && OneIn(2)) {
        MoveInGarden();
    }
}

void Monkey::MoveOnBoard(Match3Runner& runner) {
    const BoardPlayer board(session_);
    std::vector<std::pair<Vector2Int, Vector2Int>> moves;
    for (const Gameplay::Swap& swap : runner.PossibleSwaps()) {
        if (runner.IsCellAllowedClickOrSwap(*swap.cellA) && runner.IsCellAllowedClickOrSwap(*swap.cellB)) {
            moves.emplace_back(swap.cellA->Coordinates(), swap.cellB->Coordinates());
        }
    }
    for (const auto& cell : runner.Grid().Cells()) {
        if (TypeEnumUtilities::IsPowerup(cell->ItemType()) && runner.IsCellAllowedClickOrSwap(*cell)) {
            const Vector2Int step = Grid::Step(static_cast<QuadDirectionEnum>(chance_.Range(0, 4)));
            moves.emplace_back(cell->Coordinates(), cell->Coordinates());
            moves.emplace_back(cell->Coordinates(), cell->Coordinates() + step);
        }
    }
    if (!moves.empty()) {
        const auto [from, to] = AnyOf(moves);
        session_.Drag(board.PointOf(from), board.PointOf(to), kQuickDrag);
    }
}

void Monkey::MoveInGarden() {
    if (MergeTutorialMaster::IsDraggingLimited()) {
        const auto& lesson = MergeTutorialMaster::instance->tutorialHelperData->dragItemLimitInfo;
        if (lesson.gridCell_pickUp && lesson.gridCell_pickDown) {
            session_.Drag(PointOf(*lesson.gridCell_pickUp), PointOf(*lesson.gridCell_pickDown), kQuickDrag);
        }
        return;
    }
    MergeCellList cells = MergeGridMaster::instance->GetGridCells();
    std::erase_if(cells, [](const Ref<MergeGridCell>& cell) { return !cell->HasMovableItem(); });
    if (cells.empty()) {
        return;
    }
    // Onto a like item; when that is the item itself, this is a tap.
    const Ref<MergeGridCell> from = AnyOf(cells);
    std::erase_if(cells, [&](const Ref<MergeGridCell>& cell) { return !(cell->ItemInfo() == from->ItemInfo()); });
    session_.Drag(PointOf(*from), PointOf(*AnyOf(cells)), kQuickDrag);
}

void Monkey::Idle() {
    session_.Wait(chance_.Range(0.2f, 1.5f));
}

void Monkey::GoToBackground() {
    session_.SetPaused(true);
    ManualClock::Current().Advance(TimeSpan::FromMinutes(chance_.Range(0.0f, 40.0f)));
    session_.SetPaused(false);
}

void Monkey::JumpClock() {
    const float hours = OneIn(3) ? chance_.Range(-50.0f, 0.0f) : chance_.Range(0.0f, 50.0f);
    ManualClock::Current().SetUtcNow(DateTime::UtcNow().AddHours(hours));
}

void Monkey::Restart() {
    session_.Quit();
    session_.Launch();
}

void Monkey::Stutter() {
    session_.Step(chance_.Range(0.1f, 3.0f));
}

bool RunMonkey(CommandLine& commandLine) {
    const SessionOptions options = SessionOptions::Take(commandLine);
    const int minutes = commandLine.TakeInt("--minutes", 10);
    const bool wantsJson = commandLine.TakeFlag("--json");
    commandLine.Finish();

    Session session(options);
    Monkey monkey(session);
    const bool isSound = session.Attempt(fmt::format("monkey --minutes {}", minutes), [&] {
        monkey.Play(static_cast<float>(minutes) / 2);
        session.Quit();
        PrepareLateGame(session, Random::Range(kFirstLateLevel, kLastLateLevel + 1));
        monkey.Play(static_cast<float>(minutes) / 2);
    });

    const int minutesPlayed = Math::RoundToInt(session.SecondsPlayed() / kSecondsPerMinute);
    fmt::print("Played {} minutes and saw: {}\n", minutesPlayed, fmt::join(monkey.Screens(), ", "));
    if (wantsJson) {
        const Json screens = Json::Array({monkey.Screens().begin(), monkey.Screens().end()});
        fmt::print("{}\n", Json::Object({{"game_minutes", minutesPlayed},
                                         {"failures", !isSound && !monkey.WasStuck() ? 1 : 0},
                                         {"stuck", monkey.WasStuck() ? 1 : 0},
                                         {"screens", screens}})
                               .ToString());
    }
    return isSound;
}
