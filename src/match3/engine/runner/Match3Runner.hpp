#pragma once

#include "match3/engine/data/SpawnerData.hpp"
#include "match3/engine/grid/CellSet.hpp"
#include "match3/engine/grid/Grid.hpp"
#include "match3/engine/magic-book/MagicBookPowerupHolder.hpp"
#include "match3/engine/matching/MatchDetector.hpp"
#include "match3/engine/matching/Swap.hpp"
#include "match3/engine/runner/VerdictHold.hpp"
#include "platform/core/AnimationCurve.hpp"

#include <map>
#include <unordered_map>

class GridContentProviderBase;
class MagicBookData;
class MaskInteractionSetter;
class PlayerCalculatorScriptable_Difficulty;
class PlayMatch3HolderScriptable;
class PowerupItem;
class PowerupMatchHintEffect;
class PowerupMatchSortingGroup;
class RandomDotColorLeniencyProvider;
class ScriptableLevelData;
struct LevelData;
enum class MaskInteraction;

namespace DrelkAssets::Tutorial {
class TutorialProvider;
}

/// Plays one level on the `Grid` of its object, from the first piece to the win or the loss.
///
/// Every frame it advances the swaps in flight, checks queued cells for matches, plays those matches, and lets items
/// fall and refill. When nothing is going on it reshuffles a stuck board or hints a swap. Each topic below has a source
/// file of its own: Match3Runner_Swaps.cpp, Match3Runner_Gravity.cpp, and so on.
class Match3Runner final : public Component {
public:
    using GridCell = Match3::GridCell;
    using CellList = Match3::CellList;
    using ColorMask = Match3::ColorMask;
    using ColorList = std::vector<ColorMask>;
    using SpawnerTable = std::unordered_map<Ref<const GridCell>, SpawnerData>;

    // --- Settings. Times are game seconds and lengths world units. ---

    Ref<GridContentProviderBase> defaultGridContentProvider;
    Ref<PlayerCalculatorScriptable_Difficulty> difficultyCalculator;
    /// Hides the pieces that fall through a hole inside a column.
    Ref<SceneObject> gridCellMaskTemplate;

    float swapDuration = 0.25f;
    float unswapDuration = 0.1f;
    AnimationCurve swapCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    /// The wobble of a refused swap, over seconds.
    AnimationCurve illegalSwapCurve_Position;
    AnimationCurve illegalSwapCurve_Scale;
    float illegalSwapMoveDistance = 0;

    float matchDuration = 0.1f;
    float matchForTargetInterval = 0.05f;
    AnimationCurve matchCurve = AnimationCurve::EaseInOut(0, 1, 1, 0.25f);
    float matchCheckDelayWhenOverlayUnset = 0.25f;
    float mergeDuration = 0.25f;
    AnimationCurve mergeCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    Ref<PowerupMatchSortingGroup> powerupMatchSortingGroupTemplate;

    float baseGravity = 9;
    /// 0 sets no limit.
    float terminalVelocity = 0;
    float speedRatioOfDroppedToApplyToSpawned = 0;
    /// The head start, in cells, that a falling item gets before the next one follows.
    float distanceRatioOfDroppedRequiredToFillEmptyCell = 0.25f;

    int maxColorRecency = 10;
    int colorRecencyDecayRate = 1;
    int colorRecencyPityThreshold = 3;
    float bestColorWeight = 5;
    float pityColorWeight = 1;
    float recencyInfluence = 1;
    int colorFactorValueIncreaseOnDrought = 0;
    int colorFactorValueDecreaseOnPowerup = 0;
    int colorFactorValueDecreaseOnSpawn = 0;
    int squareMatchValue = 0;
    int horizontalLengthValue = 0;
    int verticalLengthValue = 0;
    int matchIfSwapValue = 0;

    /// Off, a board without a move stays as it is.
    bool regeneratesWhenStuck = true;
    float regenerationMoveDuration = 0;
    AnimationCurve regenerationMoveCurve;

    int matchHighlightRepeatCount = 3;
    float matchHighlightDuration = 0.5f;
    float matchHighlightRepeatInterval = 0.3f;
    float matchHighlightInterval = 1;
    AnimationCurve matchHighlightCurve;
    float matchHighlightRelativeMovement = 0.25f;
    int colorClearerMatchWeight = 0;
    int areaClearerMatchWeight = 0;
    int lineClearerMatchWeight = 0;
    int flyingClearerMatchWeight = 0;
    Ref<PowerupMatchHintEffect> powerupMatchHintEffectTemplate;

    /// Off, the level has no start, magic-book or finish powerups.
    bool applyHelperPowerups = true;
    float startPowerupDelay = 0;
    float startPowerupSpeed = 0;
    AnimationCurve startPowerupScaleCurve;
    AnimationCurve startPowerupMoveCurve;
    /// Also spaces the launches of the finish bonus.
    float startPowerupInterval = 0;

    float finishPowerupDelay = 0;
    Ref<SceneObject> finishPowerupStartPosition;
    float finishPowerupSpeed = 0;
    AnimationCurve finishPowerupScaleCurve;
    AnimationCurve finishPowerupMoveCurve;
    float finishPowerupExplodeInterval = 0;

    Ref<MagicBookData> magicBookData;
    /// The book itself, which carries the holders.
    Ref<SceneObject> magicBookPowerupHolder;
    /// Layouts for stages of different sizes, the smallest first.
    std::vector<MagicBookPowerupHolderGroup> magicBookPowerupHolderGroups;
    float magicBookPowerupHolderEnterDuration = 0;
    Ref<SceneObject> magicBookPowerupHolderEnterPosition;
    AnimationCurve magicBookPowerupHolderEnterCurve;
    Ref<SceneObject> magicBookPowerupApplyPosition;
    Event<> onMagicBookPowerupHolderEntered;
    float magicBookPowerupHolderExitDelay = 0;
    Event<> onMagicBookPowerupHolderExiting;
    Ref<SceneObject> magicBookPowerupHolderExitPosition;
    float magicBookPowerupHolderExitDuration = 0;
    AnimationCurve magicBookPowerupHolderExitCurve;
    Ref<SceneObject> magicBookPowerupAnimateParent;
    float magicBookPowerupJumpOutDuration = 0;
    AnimationCurve magicBookPowerupJumpOutHorizontalCurve;
    AnimationCurve magicBookPowerupJumpOutVerticalCurve;
    AnimationCurve magicBookPowerupJumpOutScaleCurve;
    AnimationCurve magicBookPowerupJumpOutRotationCurve;
    Vector3 magicBookPowerupJumpOutRelativeTargetPosition;
    float magicBookPowerupJumpOutTargetPositionHorizontalMultiplier = 1;
    float magicBookPowerupJumpOutTargetPositionVerticalMultiplier = 1;
    Vector3 magicBookPowerupMoveControlPointOffset;
    float magicBookPowerupSpeed = 0;
    AnimationCurve magicBookPowerupScaleCurve;
    AnimationCurve magicBookPowerupMoveCurve;
    float magicBookPowerupInterval = 0;

    // --- Events ---

    /// Every cell holds its content; the moves and the goals are not set yet.
    Event<> GridContentsCreated;
    Event<> GridGenerated;
    /// An animated reshuffle begins.
    Event<> GridRegenerating;
    Event<> GridRegenerated;
    /// A swap starts to go back, or an item to wobble.
    Event<> SwapRefused;
    /// With the powerup's position, the colour of the pieces that made it, and their number.
    Event<Vector3, ColorMask, int> PowerupCreatedFromMerge;
    Event<Dot&> DotSpawned;
    Event<IPowerupItem&> StartPowerupApplied;
    Event<IPowerupItem&> MagicBookPowerupApplied;

    Event<> CurrentLimitChanged;
    Event<> LimitReached;
    Event<> TargetsCompleted;
    /// The board has settled with every goal complete. The finish bonus follows, and then `Win`.
    Event<> Winning;
    Event<> ApplyingFinishPowerups;
    /// A powerup that is left unfired because the player skipped the finish.
    static inline StaticEvent<PowerupItem&> ApplyingSkippedFinishPowerup;
    Event<> Win;
    /// The board has settled without moves. It waits for `AddLimit` or `FinalizeLoss`.
    Event<> Losing;
    Event<> Lose;

    // --- The board and what its cells are doing ---

    Ref<ScriptableLevelData> loadedLevel;

    ::Grid& Grid() const;
    SceneObject& GridItemParent() const { return *Grid().itemParent; }
    SceneObject& GridUnderlayParent() const { return *Grid().underlayParent; }
    SceneObject& GridOverlayParent() const { return *Grid().overlayParent; }
    /// The level's own provider if it has one, else the default.
    GridContentProviderBase& GridContentProvider() const;

    bool IsBusy() const;
    /// Ends once the board has been idle for so long without a break.
    Routine WaitForIdle(float duration);

    bool IsCellMatching(const GridCell& cell) const { return matchingGridCells.Contains(cell); }
    bool IsCellSwapping(const GridCell& cell) const;
    bool IsCellReceivingGravity(const GridCell& cell) const { return receivingGravityCells.Contains(cell); }
    bool IsCellOccupiedByCombo(const GridCell& cell) const { return occupiedByComboGridCells.Contains(cell); }
    bool IsCellOccupiedByPowerup(const GridCell& cell) const;
    bool IsCellOccupiedByComboOrPowerup(const GridCell& cell) const;
    bool IsCellClickable(const GridCell& cell) const { return IsCellAtRest(cell); }
    bool IsCellUsableForSwap(const GridCell& cell) const { return IsCellAtRest(cell); }
    bool IsCellAllowedToReceiveGravity(const GridCell& cell) const { return IsCellAtRest(cell); }
    bool IsCellGenerallyUsableForMatch(const GridCell& cell) const;
    bool IsCellCurrentlyUsableForMatch(const GridCell& cell) const;
    bool CanCellBeAttackedByPowerup(const GridCell& cell) const;
    bool CanCellBeAttackedByCombo(const GridCell& cell, const PowerupCombo& combo) const;

    // --- Tutorials may narrow down what the player can do ---

    bool IsTutorialRunning() const;
    /// Setting either list empties the other. While one is set, all input that it does not name is ignored.
    void SetAllowedSwaps(std::vector<Gameplay::AllowedSwap> swaps);
    void SetAllowedClicks(std::vector<Vector2Int> coordinates);
    void ClearAllowedSwaps() { allowedSwaps.clear(); }
    void ClearAllowedClicks() { allowedClicks.clear(); }
    bool IsAllowedSwapsSet() const { return !allowedSwaps.empty(); }
    bool IsAllowedClicksSet() const { return !allowedClicks.empty(); }
    bool IsCellAllowedClickOrSwap(const GridCell& cell) const;
    /// A locked cell neither matches nor takes hits.
    void LockGridCell(GridCell& cell);
    void UnlockGridCell(GridCell& cell);
    bool IsCellLocked(const GridCell& cell) const { return lockedGridCells.Contains(cell); }

    // --- Generation ---

    /// Builds the whole board before it returns.
    void GenerateAndRun(ScriptableLevelData& level);
    bool HasGeneratedGrid() const { return hasGeneratedGrid_; }

    // --- Swaps ---

    /// The player drags the item of A onto its neighbour B.
    void Swap(GridCell& cellA, GridCell& cellB);
    /// The player drags an item where it cannot go, and it wobbles.
    void Swap(GridCell& cell, QuadDirectionEnum quadDirection);
    void Click(GridCell& cell);
    bool IsSwapping() const { return !currentSwaps.empty(); }
    bool IsValidSwapping() const;
    /// The last swap that cost a move; without cells until there is one.
    const Gameplay::ActiveSwap& LastValidSwap() const { return lastValidSwap_; }

    // --- Matches ---

    void TryAddCheckForMatchesGridCell(GridCell& cell, float delay = 0);

    // --- Gravity ---

    /// Lets gravity fill the cell, if it is empty.
    void TryAddEmptyGridCell(GridCell& cell);
    void TryAddReceivingGravityGridCell(GridCell& cell);
    bool CellHasSpawnerData(const GridCell* cell) const { return cell && spawnerDatas.contains(cell); }
    /// What each spawner cell has left to give.
    const SpawnerTable& SpawnerDatas() const { return spawnerDatas; }
    /// Creates an item, and first chooses the colour of a plain piece that has none. It is put into no cell.
    IGridItem* TrySpawnItem(ItemData itemData, Vector3 position, Quaternion rotation, int x, int y, bool isGeneration,
                            const ColorList& disallowedColors, bool gravityPrediction);

    // --- Colours ---

    /// The colour of a refilled piece. At leniency 0 it avoids matches, at 0.5 it is any, and at 1 it seeks them.
    /// With `gravityPrediction` it is judged in the row where it will land.
    ColorMask GetRandomColorForCell(int x, int y, float leniency, const ColorList& disallowedColors,
                                    bool gravityPrediction);
    /// A colour that makes no match with the pieces above and to the left.
    ColorMask GetRandomColorForCell_Generation(int x, int y, float leniency, const ColorList& disallowedColors);
    int GetColorRecency(ColorMask color);
    void UpdateColorRecency(ColorMask color, bool selected);
    void SetGenerationFactors(float newRecencyInfluence, float newBestColorWeight, float newPityColorWeight,
                              int newColorFactorValueIncreaseOnDrought, int newColorFactorValueDecreaseOnSpawn,
                              int newColorFactorValueDecreaseOnPowerup, int newSquareMatchValue,
                              int newHorizontalLengthValue, int newVerticalLengthValue, int newMatchIfSwapValue);
    int FinalSquareMatchValue() const { return squareMatchValue + colorFactorValueOffset; }
    int FinalHorizontalLengthValue() const { return horizontalLengthValue + colorFactorValueOffset; }
    int FinalVerticalLengthValue() const { return verticalLengthValue + colorFactorValueOffset; }
    int FinalMatchIfSwapValue() const { return matchIfSwapValue + colorFactorValueOffset; }

    // --- Possible swaps, hints and reshuffles ---

    void UpdatePossibleSwaps();
    /// Counted again first when anything has changed on the board since they were last counted.
    const std::vector<Gameplay::PossibleSwap>& PossibleSwaps();
    /// The same.
    bool IsSwapPossible(const GridCell& cellA, const GridCell& cellB);
    /// Whether the piece at (x, y) stands in a line or a square.
    bool HasMatchAfterSwap(int x, int y) const;
    void HighlightRandomMatch();
    void ClearRandomMatchHighlight();
    bool ShouldRegenerateGrid() const;
    void CheckRegeneration(bool animate);
    void RegenerateGrid(bool animate);
    bool IsRegenerating() const { return isRegenerating_; }

    // --- Helper powerups: before the level, from the magic book, and as the bonus of a win ---

    /// The uncovered cells that hold a piece.
    CellList GetCellsForHelperPowerup() const;
    // New powerups, in no cell yet. The line clearer gets a random direction.
    IPowerupItem* CreateHelperLineClearer(Vector3 position, Quaternion rotation, SceneObject& parent);
    IPowerupItem* CreateHelperAreaClearer(Vector3 position, Quaternion rotation, SceneObject& parent);
    IPowerupItem* CreateHelperColorClearer(Vector3 position, Quaternion rotation, SceneObject& parent);
    IPowerupItem* CreateHelperFlyingClearer(Vector3 position, Quaternion rotation, SceneObject& parent);
    bool IsWaitingToApplyStartAndMagicBookPowerups() const { return isWaitingToApplyStartAndMagicBookPowerups_; }
    bool IsApplyingStartAndMagicBookPowerups() const { return isApplyingStartAndMagicBookPowerups_; }

    // --- Moves, goals and the end ---

    /// The moves left. Writing 0 or less ends the level.
    int CurrentLimit() const { return currentLimit_; }
    void SetCurrentLimit(int limit);
    /// The moves that the player has made.
    int UsedLimit() const { return usedLimit_; }
    void SetUsedLimit(int usedLimit) { usedLimit_ = usedLimit; }
    void UseLimit();
    /// Resumes a level that is `Losing`.
    void AddLimit(int amount, bool addLineClearer, bool addAreaClearer, bool addColorClearer);
    void FinalizeLoss() { Lose.Raise(); }

    bool HasCompletedAllTargets() const;
    /// Lets go of the level's goals, once. They are shared assets, so do this before another board takes them over.
    void CleanUpTargets();

    VerdictHold HoldVerdict() const { return verdictHold_; }
    void FinishGame();
    bool IsFinishing() const { return isFinishing_; }
    /// Works in test mode only.
    void ForceWin();
    bool IsForceWin() const;

    /// The finish bonus waits for this, so that a screen can have its say first.
    bool CanApplyFinishPowerups() const { return canApplyFinishPowerups_; }
    void SetCanApplyFinishPowerups(bool canApply) { canApplyFinishPowerups_ = canApply; }
    /// Ends every wait of the finish bonus at once.
    bool SkipFinishPowerups() const { return skipFinishPowerups_; }
    void SetSkipFinishPowerups(bool skip) { skipFinishPowerups_ = skip; }
    bool IsApplyingFinishPowerups() const { return isApplyingFinishPowerups_; }

    void HandleCreated() override;
    void HandleFrame() override;
    void HandleDestroyed() override { CleanUpTargets(); }

private:
    const LevelData& Level() const;
    bool IsCellAtRest(const GridCell& cell) const;
    bool AdvanceBoard();
    void OfferHelpWhenIdle();
    void OnItemUnset(GridCell& cell, IGridItem& item);
    void OnItemSet(GridCell& cell, IGridItem* previous, IGridItem& item);
    void OnItemLeft(const GridCell& cell, IGridItem& item);
    void OnOverlayUnset(GridCell& cell, IGridOverlay& overlay);
    void BoosterUsingChangedEventHandler();
    void OnBoosterShuffleUsed();
    void ResumeGravityAfterShuffle();

    mutable Ref<::Grid> grid_;
    Ref<DrelkAssets::Tutorial::TutorialProvider> tutorialProvider;
    std::vector<Gameplay::AllowedSwap> allowedSwaps;
    std::vector<Vector2Int> allowedClicks;
    Match3::CellSet lockedGridCells;

    // Generation
    void SetUpCell(GridCell& cell);
    void MaskHolesInColumn(int x);
    void CreateContents();
    void CreateLayers(GridCell& cell);
    void CreateItem(GridCell& cell, const ColorList& disallowedColors, bool isGeneration);
    void CreateDotsAroundFixedOnes(const CellList& randomDots, const CellList& fixedDots);
    const CellData& DataOf(const GridCell& cell) const;
    ColorList GetDisallowedColors(const GridCell& cell) const;

    bool hasGeneratedGrid_ = false;

    // Swaps
    struct Wobble {
        Vector3 restPosition;
        RoutineHandle move;
        RoutineHandle stretch;
    };

    bool IsSwapAllowed(const GridCell& cellA, const GridCell& cellB) const;
    Gameplay::ActiveSwap PlanSwap(GridCell& cellA, GridCell& cellB);
    bool Update_Swap();
    bool AdvanceSwap(Gameplay::ActiveSwap& swap);
    void CompleteSwap(const Gameplay::ActiveSwap& swap);
    void SettleSwappedItem(IGridItem* item, GridCell& cell, bool fires);
    void RemoveSwap(const Gameplay::ActiveSwap& swap);
    Routine RunCombo(std::shared_ptr<PowerupCombo> combo);
    void EndWobble(IGridItem* item);

    std::vector<std::shared_ptr<Gameplay::ActiveSwap>> currentSwaps;
    Gameplay::ActiveSwap lastValidSwap_;
    Match3::CellSet occupiedByComboGridCells;
    std::unordered_map<Ref<IGridItem>, Wobble> illegalSwapRoutines;

    // Matches
    enum class MatchProgress { Playing, Over, Broken };

    bool Update_CheckForMatches();
    std::optional<Gameplay::Match> DetectBestMatch(const GridCell& cell) const;
    void AddMatch(Gameplay::Match match);
    bool Update_Match();
    MatchProgress AdvanceMatch(Gameplay::Match& match);
    MatchProgress BeginMatch(Gameplay::Match& match);
    MatchProgress AdvanceMatchForTarget(Gameplay::Match& match);
    MatchProgress AdvanceMatchNotTarget(Gameplay::Match& match);
    MatchProgress AdvanceMerge(Gameplay::Match& match);
    MatchProgress CompleteMerge(Gameplay::Match& match);
    GridCell& ChoosePowerupCell(const Gameplay::Match& match) const;
    void RemoveMatch(const Gameplay::Match& match);
    void CleanUpBrokenMatch(const Gameplay::Match& match);

    HorizontalMatchDetector horizontalMatchDetector;
    VerticalMatchDetector verticalMatchDetector;
    SquareMatchDetector squareMatchDetector;
    LShapedMatchDetector lShapedMatchDetector;
    TShapedMatchDetector tShapedMatchDetector;
    const CellTest isUsableForMatch_ = [this](const GridCell& cell) { return IsCellCurrentlyUsableForMatch(cell); };
    /// A cell may stand in the queue more than once, but has one delay.
    CellList cellsToCheckForMatches;
    std::unordered_map<Ref<GridCell>, float> cellToCheckForMatchDelay;
    std::vector<std::shared_ptr<Gameplay::Match>> currentMatches;
    Match3::CellSet matchingGridCells;

    // Gravity
    bool Update_Gravity();
    bool AdvanceFall(GridCell& cell);
    float Accelerate(const GridCell& cell) const;
    bool PassOnOrLand(GridCell& cell, float leftover);
    void Land(GridCell& cell);
    bool LandHaltedItems();
    GridCell* FindSlideTarget(const GridCell& cell) const;
    bool TryFill(GridCell& cell);
    bool IsLastDroppedItemTooClose(const GridCell& cell) const;
    GridCell* FindSource(const GridCell& cell) const;
    bool CanCellDropItem(const GridCell& cell) const;
    bool HasEmptyCellBelow(const GridCell& cell) const;
    void Receive(GridCell& cell, IGridItem& item);
    void Refill(GridCell& cell);
    void SpawnFromRule(GridCell& cell, SpawnerData& spawner, const ColorList& disallowedColors);
    Dot& DotTemplate() const;
    Vector3 SpawnPositionOf(const GridCell& cell) const;
    void OnDotSpawned(Dot& dot);

    Match3::CellSet emptyGridCells;
    /// An item belongs to its new cell from the moment it starts to fall; these cells are still waiting for it.
    Match3::CellSet receivingGravityCells;
    Match3::CellSet newReceivingGravityCells;
    Match3::CellSet newEmptyCells;
    SpawnerTable spawnerDatas;

    // Colours
    float CurrentLeniency() const;
    int PredictLandingRow(int x, int y) const;
    int ScoreColor(ColorMask color, int x, int y, int landingRow) const;
    ColorMask PickByRecency(const ColorList& bestColors, const ColorList& pityColors);
    void LowerColorFactorValueOffset(int amount);
    void OnMoveFinished(bool powerupCreated);

    Ref<RandomDotColorLeniencyProvider> randomDotColorLeniencyProvider;
    int colorFactorValueOffset = 0;
    std::map<ColorMask, int> colorRecency;

    // Possible swaps, hints and reshuffles
    void TryAddPossibleSwap(GridCell& cellA, GridCell* cellB);
    ItemTypeEnum PredictPowerup(Vector2Int place) const;
    void RefreshPossibleSwaps();
    int HintWeightOf(ItemTypeEnum powerup) const;
    Routine Hint();
    GridCell& PrepareHint(const Gameplay::PossibleSwap& swap);
    void PoseHint(const GridCell& target, float progress);
    void ClearPowerupMatchHintEffect();
    bool RetryWhileStuck(const Action& rearrange);
    void RespawnDots(const CellList& cells);
    Routine Reshuffle(CellList cells);

    std::vector<Gameplay::PossibleSwap> possibleSwaps;
    /// Set by changes that move nothing, such as a powerup letting go of its cells or an obstacle shrinking: the swaps
    /// are counted again when they are next asked for, or once the board rests.
    bool arePossibleSwapsStale_ = false;
    /// Set when the board has changed or an obstacle has gone: the swaps are counted again when they are next asked
    /// for, or at the end of the first frame in which the board rests, so that a cascade, or a wave that clears many
    /// obstacles at once, counts them once.
    bool arePossibleSwapsDue_ = false;
    /// The first is the cell whose item the hint moves.
    CellList cellsToHighlight;
    /// Stays set after a hint that found nothing to show, so that a stuck board waits for a change.
    RoutineHandle highlightRandomMatchRoutine;
    Ref<PowerupMatchHintEffect> powerupMatchHintEffect;
    bool isRegenerating_ = false;

    // Helper powerups
    /// A powerup that the board's masks leave alone while it flies in, and what to restore afterwards.
    struct UnmaskedPowerup {
        explicit UnmaskedPowerup(IPowerupItem& powerup);

        Ref<IPowerupItem> item;
        Ref<MaskInteractionSetter> maskInteractionManager;
        MaskInteraction originalMaskInteraction{};
    };

    struct Flight {
        Ref<GridCell> cell;
        float duration = 0;
        AnimationCurve moveCurve;
        AnimationCurve scaleCurve;
        /// Bends the path.
        std::optional<Vector3> controlPoint;
    };

    using PowerupFactory = std::function<IPowerupItem*(Vector3 position)>;

    IPowerupItem* CreatePowerup(const ItemData& data, Vector3 position, Quaternion rotation, SceneObject& parent);
    IPowerupItem* CreateHelperPowerup(ItemTypeEnum type, Vector3 position, Quaternion rotation, SceneObject& parent);
    static GridCell* DrawCandidate(CellList& candidates);
    static float FlightDuration(float distance, float speed) { return speed > 0 ? distance / speed : 0; }
    static void TrySpawnHelperPowerupParticle(IPowerupItem& item);
    Routine MoveAndScaleHelperPowerup(Ref<SceneObject> item, Flight flight);
    Routine AnimateHelperPowerup(Ref<IPowerupItem> item, Flight flight);
    void LandHelperPowerup(const UnmaskedPowerup& powerup, GridCell& cell, bool countsReplacedDot);
    Routine DelayedUnsetOnTopHelperPowerup(UnmaskedPowerup powerup);

    // The start of a level
    void CheckStartAndMagicBookPowerups();
    Routine ApplyStartAndMagicBookPowerups(Ref<PlayMatch3HolderScriptable> holder);
    Routine WaitForStartConditions(Ref<PlayMatch3HolderScriptable> holder);
    std::vector<ItemTypeEnum> MagicBookPowerups() const;
    Routine ApplyStartPowerup(ItemTypeEnum type);
    Routine ApplyMagicBookPowerups(std::vector<ItemTypeEnum> types);
    Routine MoveMagicBook(Ref<SceneObject> from, Ref<SceneObject> to, float duration, AnimationCurve curve);
    Routine JumpOutMagicBookPowerup(Ref<IPowerupItem> powerup, float delay);
    Routine AnimateMagicBookPowerup(UnmaskedPowerup powerup);
    Routine ExitMagicBook();

    CellList startCandidates_;
    bool isWaitingToApplyStartAndMagicBookPowerups_ = false;
    bool isApplyingStartAndMagicBookPowerups_ = false;

    // The end of a level
    void InitializeTargets();
    void TargetCompletedEventHandler();
    void TryAddPowerup(ItemTypeEnum type, CellList& candidates);
    Routine Finish();
    Routine WaitForVerdict();
    void CheckFinishPowerups();
    Routine ApplyFinishPowerups();
    Routine TurnMovesIntoPowerups();
    IPowerupItem* CreateFinishPowerup(const GridCell& cell, Vector3 position);
    Routine AnimateFinishPowerup(Vector3 startPosition, PowerupFactory createItem, Flight flight);
    Routine FireAllPowerups();
    void FireFinishPowerup(const GridCell& cell);
    Routine WaitUnlessSkipped(float seconds);

    int currentLimit_ = 0;
    int usedLimit_ = 0;
    const VerdictHold verdictHold_ = std::make_shared<char>();
    bool holdsTargets_ = false;
    bool isFinishing_ = false;
    bool isForceWin_ = false;
    bool isApplyingFinishPowerups_ = false;
    bool canApplyFinishPowerups_ = true;
    bool skipFinishPowerups_ = false;
};
