#include "playtest/Monkey.hpp"

#include "content/SceneNames.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "match3/powerups/boosters/BoosterExploders.hpp"
#include "match3/powerups/boosters/BoosterShuffle.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/tutorial/MergeTutorialMaster.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/device/CommandLine.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/FrameComposer.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/Json.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/UiEvents.hpp"
#include "playtest/BoardPlayer.hpp"
#include "playtest/Gardener.hpp"
#include "playtest/LateGame.hpp"
#include "playtest/Target.hpp"
#include "services/saved/SaveTimeScriptable.hpp"
#include "services/saved/SavedValues.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <optional>

namespace {

constexpr float kSecondsPerMinute = 60;
constexpr float kQuickDrag = 0.1f;
/// By then the game offers everything that it has.
constexpr int kFirstLateLevel = 25;
constexpr int kLastLateLevel = 80;
constexpr ShopEnum kPossessions[] = {
    ShopEnum::Gem,
    ShopEnum::Coin,
    ShopEnum::Heart,
    ShopEnum::BoosterHammer,
    ShopEnum::BoosterRowB,
    ShopEnum::BoosterColumnB,
    ShopEnum::BoosterShuffle,
    ShopEnum::PowerUpRocket,
    ShopEnum::PowerUpBomb,
    ShopEnum::PowerUpDiscoBall,
};

/// The play menu's buttons that begin the level, with or without watching an ad.
bool IsLevelStart(const SceneObject& control) {
    return control.Name() == "StartLevel" || control.Name() == "StartWithAd";
}

bool IsPause(const SceneObject* control) {
    return control->Name() == "Pause";
}

Vector2 PointOf(const MergeGridCell& cell) {
    return ScreenPointOf(cell.Object());
}

void ExpectNoDebts() {
    for (const ShopEnum kind : kPossessions) {
        if (Wallet().GetAmount(kind) < 0) {
            throw PlaytestFailure(fmt::format("the player has {} of {}", Wallet().GetAmount(kind), ToString(kind)));
        }
    }
}

/// So that it meets the menus that sell what is missing, or offer a way to earn it: as a player whose unlimited hearts
/// and powerups have run out, who has just lost the last heart, has used up every booster and powerup, and has opened
/// every chest.
void EmptyPurse() {
    for (const ShopEnum kind : kPossessions) {
        Wallet().AddAmount(kind, -Wallet().GetAmount(kind), 0);
    }
    // The wallet only ever adds boosters.
    for (BoosterCount count : {BoosterCellExploder::Count_Static(), BoosterRowExploder::Count_Static(),
                               BoosterColumnExploder::Count_Static(), BoosterShuffle::Count_Static()}) {
        count.SetValue(0);
    }
    // Unlimited hearts and powerups run out.
    const auto runOut = [](const SaveIntTimerScriptable& timer) {
        timer.saveTime_StartAt->SetTargetDateTime(DateTime::UtcNow());
        timer.saveTime_FinishAt->SetTargetDateTime(DateTime::UtcNow());
    };
    runOut(*Hearts().saveIntTimerHeart);
    for (const ShopEnum powerup : {ShopEnum::PowerUpRocket, ShopEnum::PowerUpBomb, ShopEnum::PowerUpDiscoBall}) {
        runOut(*LevelHolder().GetResourceScriptable(powerup));
    }
    ChestsWaiting().SetIntValue(0);
}

}  // namespace

// A screen counts as met once it has shown, however soon the monkey's next tap took it away again; one that shows for
// less than a tenth of a second may be missed.
Monkey::Monkey(Session& session) : session_(session), chance_(~static_cast<std::uint64_t>(session.Options().seed)) {
    constexpr int kFramesPerNotice = 6;
    session_.afterFrame = [this] {
        if (isPlaying_ && ++frames_ % kFramesPerNotice == 0) {
            seeker_.Notice();
        }
    };
}

Monkey::~Monkey() {
    session_.afterFrame = nullptr;
}

void Monkey::Launch() {
    session_.Launch();
    // It will find the tester's switch for the log. Failures are told by the session.
    Log::SetSink([](LogLevel, std::string_view) {});
}

void Monkey::Play(float minutes, bool wandersInTime) {
    wandersInTime_ = wandersInTime;
    // Each round of play begins from another save, in which each control and lure is worth trying again.
    triedTaps_.clear();
    seeker_.BeginRound(wandersInTime);
    Launch();
    roundBegan_ = session_.SecondsPlayed();
    roundEnds_ = roundBegan_ + minutes * kSecondsPerMinute;
    isPlaying_ = true;
    const ScopeExit ended([this] { isPlaying_ = false; });
    while (session_.SecondsPlayed() < roundEnds_) {
        if (watchdog_.WantsLongRest()) {
            RestLong();
        } else {
            PlayOneAntic();
            watchdog_.AfterInput(session_.SecondsPlayed());
        }
        WaitAndLook(chance_.Range(0.02f, 0.4f));
        seeker_.Notice();
        ExpectNoDebts();
    }
}

void Monkey::PlayOneAntic() {
    if (watchdog_.IsGameSuspect()) {
        constexpr int kTapsPerLook = 6;
        // A board that takes moves, or a lesson's drag, is tried as well as every control, or the suspicion would make
        // itself true.
        if ((PlayableBoard() || MergeTutorialMaster::IsDraggingLimited()) && OneIn(2)) {
            MakeMove();
        } else {
            OneIn(kTapsPerLook) ? Idle() : TapNextControl();
        }
        return;
    }
    // Where the game could show a screen that it has not met, it is drawn to what opens it.
    if (LeaveLingeringMenu() || (OneIn(2) && seeker_.Seek())) {
        return;
    }
    static constexpr Antic kAntics[] = {
        {900, &Monkey::MakeMove},
        {330, &Monkey::TapControl},
        {90, &Monkey::DoubleTapControl},
        {200, &Monkey::TapAnywhere},
        {120, &Monkey::DragAnywhere},
        {20, &Monkey::HoldAnywhere},
        {50, &Monkey::UseTwoFingers},
        {10, &Monkey::TurnWheel},
        {10, &Monkey::Type},
        {200, &Monkey::Idle},
        {10, &Monkey::GoToBackground},
        {6, &Monkey::JumpClock},
        {2, &Monkey::Restart},
        {20, &Monkey::Stutter},
        {30, &Monkey::HoldItem},
        {10, &Monkey::InterruptDrag},
        {10, &Monkey::Look},
        {60, &Monkey::TapLeastTriedControl},
        {20, &Monkey::ReachForWhatHasRunOut},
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
}

// Anywhere but on what it leaves alone.
Vector2 Monkey::AnyPoint() {
    constexpr int kTries = 8;
    Vector2 point;
    for (int tries = 0; tries < kTries; ++tries) {
        const float x = chance_.Value();
        point = Vector2(x, chance_.Value()) * Screen::Size();
        if (!IsLeftAloneAt(point)) {
            break;
        }
    }
    return point;
}

bool Monkey::IsLeftAloneAt(Vector2 point) const {
    const UiHit hit = UiEvents::Raycast(point);
    for (const SceneObject* object = hit.graphic ? &hit.graphic->Object() : nullptr; object;
         object = object->Parent()) {
        if (IsLeftAlone(*object)) {
            return true;
        }
    }
    return false;
}

// The garden's items lie under the menus, and a finger meant for one lands on what covers it.
MergeCellList Monkey::ItemsInReach() const {
    MergeCellList cells = Gardener::ItemsInReach();
    std::erase_if(cells, [this](const Ref<MergeGridCell>& cell) { return IsLeftAloneAt(PointOf(*cell)); });
    return cells;
}

std::optional<Vector2> Monkey::AnyControl() {
    // Left to itself it would walk out of every level within seconds, and out of a stuck one before that is noticed.
    constexpr int kMovesPerDistraction = 20;
    std::vector<SceneObject*> controls = TappableControls();
    const bool isAbsorbed = std::ranges::any_of(controls, IsPause) && !OneIn(kMovesPerDistraction);
    if (watchdog_.IsBoardSuspect()) {
        std::erase_if(controls, IsPause);
    }
    if (controls.empty() || (isAbsorbed && !watchdog_.IsBoardSuspect())) {
        return std::nullopt;
    }
    // Of two it takes the one that it knows less, which leads it into every corner.
    const auto timesTapped = [this](const SceneObject* control) { return taps_[control->Path()]; };
    SceneObject* first = AnyOf(controls);
    const SceneObject* control = std::ranges::min(first, AnyOf(controls), {}, timesTapped);
    ++taps_[control->Path()];
    return ScreenPointOf(*control);
}

// Until it has both won and lost a help level, it takes up every one on offer. The tester's reset would throw away
// the save that this round of play was given, a sale would make room in a full garden before it has offered to sell,
// and a level begun would leave behind a menu that waits to open and that it has not met. Late in a round, it leaves
// nothing alone.
bool Monkey::IsLeftAlone(const SceneObject& control) const {
    if (IsLateInRound()) {
        return false;
    }
    const bool knowsHelp = seeker_.HasSeen("HelpLost") && seeker_.HasSeen("HelpRewards");
    return (control.Name() == "SkipHelp" && !knowsHelp) || control.Name() == "TestReset" ||
           (control.Name() == "AskToSell" && !seeker_.MayMakeRoom()) ||
           (IsLevelStart(control) && seeker_.IsUnseenMenuWaiting());
}

bool Monkey::IsLateInRound() const {
    constexpr double kShareOfRoundHeldBack = 0.9;
    return session_.SecondsPlayed() > Math::Lerp(roundBegan_, roundEnds_, kShareOfRoundHeldBack);
}

std::vector<SceneObject*> Monkey::TappableControls() const {
    std::vector<SceneObject*> controls = UsableControls();
    std::erase_if(controls, [this](const SceneObject* control) { return IsLeftAlone(*control); });
    return controls;
}

// A player who has looked round a menu for a while closes it, and gets on with the game.
bool Monkey::LeaveLingeringMenu() {
    constexpr float kLeastPatience = 15;
    constexpr float kMostPatience = 45;
    const std::set<std::string> open = OpenScreens();
    const std::string around = fmt::format("{}", fmt::join(open, ","));
    const double now = session_.SecondsPlayed();
    if (around != lingeringIn_) {
        lingeringIn_ = around;
        lingeringSince_ = now;
        patience_ = chance_.Range(kLeastPatience, kMostPatience);
        return false;
    }
    if (open.size() < 2 || now - lingeringSince_ < patience_) {
        return false;
    }
    // The tester's panel lies over every menu but a few, and is closed with its toggle.
    std::vector<SceneObject*> closes;
    if (open.contains("Tester")) {
        closes = UsableControls([](const std::string& name) { return name == "TesterToggle"; });
    }
    if (closes.empty()) {
        closes = UsableControls([](const std::string& name) { return name == "Close"; });
    }
    if (closes.empty()) {
        return false;
    }
    lingeringSince_ = now;
    SceneObject* close = AnyOf(closes);
    ++taps_[close->Path()];
    session_.Tap(ScreenPointOf(*close));
    return true;
}

void Monkey::TapControl() {
    if (const auto point = AnyControl()) {
        session_.Tap(*point);
    }
}

void Monkey::TapNextControl() {
    std::vector<SceneObject*> controls = TappableControls();
    // A board that stands still is not to be left before it is known why.
    if (watchdog_.IsBoardSuspect()) {
        std::erase_if(controls, IsPause);
    }
    if (controls.empty()) {
        TapAnywhere();
        return;
    }
    std::ranges::stable_sort(controls, {}, &SceneObject::Path);
    session_.Tap(ScreenPointOf(*controls[nextControl_++ % controls.size()]));
}

// A control may do something else in each state of the game: a chest button with no chest left, hearts that are
// refilling, a booster that is used up. Counting its taps apart for each set of open screens, and leaving the state of
// the purse to the phases of play, tries it in many of them.
void Monkey::TapLeastTriedControl() {
    std::vector<SceneObject*> controls = TappableControls();
    std::erase_if(controls, IsPause);
    if (controls.empty()) {
        return;
    }
    const std::string around = fmt::format("{}", fmt::join(OpenScreens(), ","));
    const auto key = [&](const SceneObject* control) { return control->Path() + " in " + around; };
    SceneObject* control =
        std::ranges::min(controls, {}, [&](const SceneObject* each) { return triedTaps_[key(each)]; });
    ++triedTaps_[key(control)];
    ++taps_[control->Path()];
    session_.Tap(ScreenPointOf(*control));
}

void Monkey::ReachForWhatHasRunOut() {
    seeker_.ReachForWhatHasRunOut();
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
    // The keys that the monkey has always pressed, so that a seed plays as it did before newer keys came.
    constexpr int kMonkeyKeys = static_cast<int>(Key::Digit9) + 1;
    const auto key = static_cast<Key>(chance_.Range(0, kMonkeyKeys));
    InputFeed::PressKey(key);
    InputFeed::ReleaseKey(key);
}

void Monkey::MakeMove() {
    if (Match3Runner* runner = PlayableBoard()) {
        MoveOnBoard(*runner);
    } else if (MergeGridMaster::instance && OneIn(2)) {
        MoveInGarden();
    } else if (const Target play("PlayButton"); OneIn(4) && play.IsReachable()) {
        session_.Tap(*play.Point());
    } else if (const Target start("StartLevel"); OneIn(2) && start.IsReachable() && !IsLeftAlone(*start.Find())) {
        session_.Tap(*start.Point());
    }
}

void Monkey::MoveOnBoard(Match3Runner& runner) {
    // Now and then it gives a whole level away, so that it also meets the screens of a loss; where it has seen one
    // ending and not the other, it goes for the other.
    constexpr int kBoardsPerCarelessOne = 4;
    // A help level's boards follow each other through a story, and are only ever lost by running out of moves. Few
    // are met, and a loss comes much sooner than a win: where it has seen neither ending, it loses first.
    constexpr int kHelpBoardsPerWastedOne = 2;
    if (board_ != &runner) {
        board_ = runner;
        triesToWaste_ = 0;
        const bool isHelp = Scenes::ActiveName() == SceneNames::kHelpLevel;
        // A level is also lost by leaving it, but only one that runs out of moves is offered more.
        const bool hasLost =
            isHelp ? seeker_.HasSeen("HelpLost") : seeker_.HasSeen("Defeat") && seeker_.HasSeen("AddMoves");
        const bool hasWon = seeker_.HasSeen(isHelp ? "HelpRewards" : "LevelCompleted");
        bool givesAway = !hasLost;
        if (hasLost == hasWon) {
            givesAway = isHelp ? !hasLost || OneIn(kHelpBoardsPerWastedOne) : OneIn(kBoardsPerCarelessOne);
        }
        // Until the extra-moves offer has been met, a level given away is wasted, as careless play still wins most.
        const bool wastes = isHelp || !seeker_.HasSeen("AddMoves");
        isCareless_ = givesAway && !wastes;
        isWasteful_ = givesAway && wastes;
    }
    if (isWasteful_) {
        WasteMove(runner);
        return;
    }
    // While the board slides in, the cells it starts on may still lie beyond the screen.
    const auto drag = [&](Vector2Int from, Vector2Int to) {
        if (IsOnScreen(PointOnBoard(runner, from))) {
            session_.Drag(PointOnBoard(runner, from), PointOnBoard(runner, to), kQuickDrag);
        }
    };
    const auto playBest = [&] {
        if (const auto best = MoveJudge(runner).BestMove()) {
            drag(best->from, best->to);
        }
    };
    // A careless player still makes a good move now and then, or it would stand still where no other is allowed.
    if (!runner.IsBusy() && (isCareless_ ? OneIn(4) : !OneIn(4))) {
        playBest();
        return;
    }
    // Any move, even while pieces are falling.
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
    if (!moves.empty() && OneIn(3)) {
        const auto [from, to] = AnyOf(moves);
        drag(from, to);
    }
}

void Monkey::WasteMove(Match3Runner& runner) {
    if (runner.IsBusy()) {
        return;
    }
    // Where a lesson leaves nothing else to do, or the waste has not been taken, it plays well.
    constexpr int kTriesPerMove = 3;
    if (runner.CurrentLimit() != limitWasted_) {
        limitWasted_ = runner.CurrentLimit();
        triesToWaste_ = 0;
    }
    const MoveJudge judge(runner);
    const std::optional<BoardMove> move = ++triesToWaste_ > kTriesPerMove ? judge.BestMove() : judge.WorstMove();
    if (move && IsOnScreen(PointOnBoard(runner, move->from))) {
        session_.Drag(PointOnBoard(runner, move->from), PointOnBoard(runner, move->to), kQuickDrag);
    }
}

void Monkey::MoveInGarden() {
    if (MergeTutorialMaster::IsDraggingLimited()) {
        const auto& lesson = MergeTutorialMaster::instance->tutorialHelperData->dragItemLimitInfo;
        if (lesson.gridCell_pickUp && lesson.gridCell_pickDown && IsOnScreen(PointOf(*lesson.gridCell_pickUp))) {
            session_.Drag(PointOf(*lesson.gridCell_pickUp), PointOf(*lesson.gridCell_pickDown), kQuickDrag);
        }
        return;
    }
    if (const auto balloon = OneIn(20) ? Target("OfferBalloon").Point() : std::nullopt;
        balloon && !IsLeftAloneAt(*balloon)) {
        session_.Tap(*balloon);
        return;
    }
    // A merge makes room, and a full garden is kept full until it has offered to sell what fills it, or the round is
    // nearly over.
    const bool keepsFull = !seeker_.MayMakeRoom() && !IsLateInRound();
    if (OneIn(4) && !keepsFull && Target("PlayButton").IsReachable()) {
        Gardener(session_).DoChore();
        return;
    }
    MergeCellList cells = ItemsInReach();
    if (cells.empty()) {
        return;
    }
    const Ref<MergeGridCell> from = AnyOf(cells);
    if (keepsFull) {
        session_.Tap(PointOf(*from));
        return;
    }
    // Onto a like item; when that is the item itself, this is a tap.
    std::erase_if(cells, [&](const Ref<MergeGridCell>& cell) { return !(cell->ItemInfo() == from->ItemInfo()); });
    session_.Drag(PointOf(*from), PointOf(*AnyOf(cells)), kQuickDrag);
}

void Monkey::HoldItem() {
    if (const MergeCellList cells = ItemsInReach(); !cells.empty()) {
        Gardener(session_).HoldItem(*AnyOf(cells), chance_.Range(0.5f, 1.5f), seeker_.MayMakeRoom() || IsLateInRound());
    }
}

void Monkey::InterruptDrag() {
    const MergeCellList cells = ItemsInReach();
    session_.Press(cells.empty() ? AnyPoint() : PointOf(*AnyOf(cells)));
    session_.MoveTo(AnyPoint(), kQuickDrag);
    OneIn(2) ? GoToBackground() : UseTwoFingers();
    session_.MoveTo(AnyPoint(), kQuickDrag);
    session_.Release();
}

/// Some things fail only when they are drawn.
void Monkey::Look() {
    session_.Display().DrawFrame();
}

void Monkey::Rest(float seconds) {
    const double until = session_.SecondsPlayed() + seconds;
    Settle();
    // Each wait is of whole frames.
    while (until - session_.SecondsPlayed() >= Session::kFrameTime) {
        WaitAndLook(std::min(chance_.Range(1.0f, 1.5f), static_cast<float>(until - session_.SecondsPlayed())));
    }
}

// It looks on, once what it did last has settled, and then a few times more: what keeps changing meanwhile changes by
// itself. Now and then it looks away for long enough to be offered a hint.
void Monkey::Idle() {
    constexpr int kRestsPerLongOne = 6;
    const int looks = OneIn(kRestsPerLongOne) ? 5 : 2;
    Settle();
    for (int look = 0; look < looks; ++look) {
        WaitAndLook(chance_.Range(1.0f, 1.5f));
    }
}

// Where the same screens have stayed open for a while, it looks on for long enough to see what changes there by itself
// every few seconds, which the short rests between its antics cannot tell from what they did.
void Monkey::RestLong() {
    watchdog_.BeginLongRest();
    do {
        WaitAndLook(static_cast<float>(Watchdog::kLongRestLookEvery));
    } while (!watchdog_.IsLongRestOver());
}

void Monkey::Settle() {
    WaitAndLook(static_cast<float>(Watchdog::kSettleSeconds));
}

void Monkey::WaitAndLook(float seconds) {
    session_.Wait(seconds);
    watchdog_.AfterIdle(session_.SecondsPlayed());
}

void Monkey::GoToBackground() {
    session_.SetPaused(true);
    if (wandersInTime_) {
        ManualClock::Current().Advance(TimeSpan::FromMinutes(chance_.Range(0.0f, 40.0f)));
    }
    session_.SetPaused(false);
}

void Monkey::JumpClock() {
    if (!wandersInTime_) {
        return;
    }
    const float hours = OneIn(3) ? chance_.Range(-50.0f, 0.0f) : chance_.Range(0.0f, 50.0f);
    ManualClock::Current().SetUtcNow(DateTime::UtcNow().AddHours(hours));
}

void Monkey::Restart() {
    session_.Quit();
    Launch();
}

void Monkey::Stutter() {
    session_.Step(chance_.Range(0.1f, 3.0f));
}

/// Now and then draws the frame twice, once with what the canvases and pictures kept from earlier frames and once
/// afresh, and fails where the two differ in any byte.
class DrawingCheck {
public:
    explicit DrawingCheck(Session& session) : session_(session) {
        session_.aroundFrame = [this](const std::function<void()>& step) {
            step();
            if (++frames_ % kFramesBetweenChecks == 0) {
                Check();
            }
        };
    }
    ~DrawingCheck() { session_.aroundFrame = nullptr; }
    DrawingCheck(const DrawingCheck&) = delete;
    DrawingCheck& operator=(const DrawingCheck&) = delete;

    int Checks() const { return checks_; }

private:
    static constexpr int kFramesBetweenChecks = 7;

    void Check() {
        const DrawList& kept = keeping_.Compose();
        DrawList::AllowRepeats(false);
        const DrawList& fresh = afresh_.Compose();
        DrawList::AllowRepeats(true);
        ++checks_;
        const auto sameBytes = [](const auto& a, const auto& b) {
            return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
        };
        const auto sameBatches = [](const DrawList::Batch& a, const DrawList::Batch& b) {
            return a.state == b.state && a.pictures == b.pictures && a.pictureCount == b.pictureCount &&
                   a.glyphs == b.glyphs && a.staleStencilBits == b.staleStencilBits && a.firstVertex == b.firstVertex &&
                   a.firstIndex == b.firstIndex && a.indexCount == b.indexCount && a.space == b.space;
        };
        const auto sameLitBatches = [](const DrawList::LitBatch& a, const DrawList::LitBatch& b) {
            return a.texture == b.texture && a.clip == b.clip && a.firstVertex == b.firstVertex &&
                   a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
        };
        // Where each pass draws and through which matrix, and its share of the batches and covers.
        const auto samePasses = [](const DrawList::Pass& a, const DrawList::Pass& b) {
            return a.target == b.target && a.worldToClip == b.worldToClip && a.background == b.background &&
                   a.firstBatch == b.firstBatch && a.batchCount == b.batchCount && a.firstCover == b.firstCover &&
                   a.coverCount == b.coverCount && a.firstLitBatch == b.firstLitBatch &&
                   a.litBatchCount == b.litBatchCount;
        };
        if (!sameBytes(kept.Vertices(), fresh.Vertices()) || !sameBytes(kept.Indices(), fresh.Indices()) ||
            !sameBytes(kept.Covers(), fresh.Covers()) || !sameBytes(kept.Spaces(), fresh.Spaces()) ||
            !sameBytes(kept.LitVertices(), fresh.LitVertices()) || !sameBytes(kept.LitIndices(), fresh.LitIndices()) ||
            !std::ranges::equal(kept.Batches(), fresh.Batches(), sameBatches) ||
            !std::ranges::equal(kept.LitBatches(), fresh.LitBatches(), sameLitBatches) ||
            !std::ranges::equal(kept.Passes(), fresh.Passes(), samePasses)) {
            throw PlaytestFailure(fmt::format(
                "after {} frames, what was kept from earlier frames drew {} vertices in {} batches where drawing "
                "afresh drew {} in {}",
                frames_, kept.Vertices().size(), kept.Batches().size(), fresh.Vertices().size(),
                fresh.Batches().size()));
        }
    }

    Session& session_;
    // Each sees every frame that is checked, so that both know the same of the frames before.
    FrameComposer keeping_;
    FrameComposer afresh_;
    int frames_ = 0;
    int checks_ = 0;
};

bool RunMonkey(CommandLine& commandLine) {
    const SessionOptions options = SessionOptions::Take(commandLine);
    const int minutes = commandLine.TakeInt("--minutes", 10);
    const bool wantsJson = commandLine.TakeFlag("--json");
    const bool checksDrawing = commandLine.TakeFlag("--check-drawing");
    commandLine.Finish();
    if (minutes < 1) {
        throw UsageError("--minutes needs 1 or more");
    }

    Session session(options);
    Monkey monkey(session);
    std::optional<DrawingCheck> drawingCheck;
    if (checksDrawing) {
        drawingCheck.emplace(session);
    }
    const bool isSound = session.Attempt(fmt::format("monkey --minutes {}", minutes), [&] {
        // Shares of the minutes. The help rounds at the end must leave time to lose the help level in one and to win
        // it in the other, which takes a couple of minutes of play and the monkey's rests.
        const auto share = [&](float part) { return static_cast<float>(minutes) * part; };
        monkey.Play(share(7.0f / 16));
        session.Quit();
        PrepareLateGame(session, Random::Range(kFirstLateLevel, kLastLateLevel + 1));
        StartLiveOperations(session);
        monkey.Play(share(1.0f / 4));
        session.Quit();
        // A player who has spent everything on the way to the level that the garden rewards. A gift claimed already
        // was met earlier. Time fills the purse again, and lets it play on.
        PrepareLateGame(session, ProgressRewardLevel(session));
        // The tester's panel would fill it at once.
        StartLiveOperations(session, /*listsTester=*/false);
        EmptyPurse();
        monkey.Play(share(1.0f / 8));
        // And twice one who meets the last help level with nothing left, at the weekend, whose offer would stand in for
        // the others that a player further on is offered; there it neither jumps the clock nor spends time away, so
        // that the purse stays empty. The help level may be won in spite of every wasted move.
        for (int round = 0; round < 2; ++round) {
            session.Quit();
            PrepareLateGame(session, kFirstLateLevel);
            ReachLastHelpLevel();
            // The live operations are those of the level that it reaches, and begin at the weekend, or the balloon
            // that they float would have flown by then.
            ReachWeekend();
            StartLiveOperations(session, /*listsTester=*/false);
            EmptyPurse();
            monkey.Play(share(3.0f / 32), /*wandersInTime=*/false);
        }
    });

    const int minutesPlayed = Math::RoundToInt(session.SecondsPlayed() / kSecondsPerMinute);
    fmt::print("Played {} minutes and saw: {}\n", minutesPlayed, fmt::join(monkey.Screens(), ", "));
    const std::set<std::string> missed = monkey.MissedScreens();
    if (!missed.empty()) {
        fmt::print("Never reached: {}\n", fmt::join(missed, ", "));
    }
    // A shorter run may miss some by chance; one this long has had every chance to reach them all.
    constexpr int kMinutesToReachAll = 60;
    const bool hasMissed = isSound && minutes >= kMinutesToReachAll && !missed.empty();
    if (hasMissed) {
        fmt::print(stderr, "In {} minutes it never reached {}\nTo replay: playtest monkey --minutes {} {}\n",
                   minutesPlayed, fmt::join(missed, ", "), minutes, options.ToArguments());
    }
    if (drawingCheck) {
        fmt::print("Drew {} frames both from what was kept and afresh\n", drawingCheck->Checks());
    }
    if (wantsJson) {
        const Json screens = Json::Array({monkey.Screens().begin(), monkey.Screens().end()});
        fmt::print("{}\n", Json::Object({{"game_minutes", minutesPlayed},
                                         {"failures", (!isSound && !monkey.WasStuck()) || hasMissed ? 1 : 0},
                                         {"stuck", monkey.WasStuck() ? 1 : 0},
                                         {"screens", screens}})
                               .ToString());
    }
    return isSound && !hasMissed;
}
