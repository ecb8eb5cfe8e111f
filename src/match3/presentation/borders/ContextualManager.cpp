/*
 * Ties a cell's drawing to the board it lies under, and redraws it when that board raises
 * GridGenerated or a subclass calls TryRefresh.
 */
#include "match3/presentation/borders/ContextualManager.hpp"

#include "match3/engine/runner/Match3Runner.hpp"

void ContextualManager::BindRunner() {
    Match3Runner* board = Object().FindInParents<Match3Runner>();
    // Stopping at the same board keeps the handler from being added twice. With no board above,
    // the earlier binding stays.
    if (!board || runner == board) {
        return;
    }
    if (runner) {
        runner->GridGenerated.Remove(*this, &ContextualManager::OnGridGenerated);
    }
    runner = board;
    runner->GridGenerated.Add(*this, &ContextualManager::OnGridGenerated);
}

void ContextualManager::TryRefresh() {
    // Binds first, so that the test below asks the present board.
    BindRunner();
    if (runner && runner->HasGeneratedGrid() && CanRefresh()) {
        Refresh();
    }
}

Neighbourhood ContextualManager::Neighbours() const {
    return Neighbourhood::Around(Coordinates(), [this](int x, int y) { return Exists(x, y); });
}

std::string ContextualManager::DescribeCell(const Neighbourhood& has) const {
    return fmt::format("Coordinates: ({}, {}), topCell: {}, rightCell: {}, bottomCell: {}, leftCell: {}",
                       Coordinates().x, Coordinates().y, has.top, has.right, has.bottom, has.left);
}
