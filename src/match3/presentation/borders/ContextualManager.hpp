#pragma once

#include "match3/presentation/borders/Neighbourhood.hpp"
#include "platform/scene/Component.hpp"

class Match3Runner;

/// Sits on the graphic of one cell of a region (clay, shelves, honey or ice), and draws that cell so that the whole
/// region reads as one shape. A subclass says how it is drawn; one of `Regions.hpp` says what belongs to the region.
class ContextualManager : public Component {
public:
    // A pooled graphic serves one board after another, so it follows whichever it lies on.
    void HandleCreated() override { BindRunner(); }
    void HandleEnabled() override { BindRunner(); }
    void HandleParentChanged() override { BindRunner(); }

protected:
    virtual Vector2Int Coordinates() const = 0;
    /// Whether the cell at these coordinates belongs to the same region.
    virtual bool Exists(int x, int y) const = 0;
    virtual bool CanRefresh() const = 0;
    /// Whether anything of this cell is drawn at all.
    virtual bool CanShow() const = 0;
    virtual void Refresh() = 0;

    /// Nothing is drawn before the board has been generated.
    void TryRefresh();
    Neighbourhood Neighbours() const;
    std::string DescribeCell(const Neighbourhood& has) const;

private:
    void BindRunner();
    void OnGridGenerated() { TryRefresh(); }

    Ref<Match3Runner> runner;
};
