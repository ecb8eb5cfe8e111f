/*
 * Gives the engine tests a board on which obstacles and covers add no behaviour of their own, so
 * that a result can be put down to gravity, matching or spawning. The fixture hands its base class
 * a set-up step that swaps the runner's content provider for one that overrides four kinds and
 * leaves the rest to the ordinary board content. A derived fixture can then adjust the same scene
 * through an optional callback, which runs once the provider is in place.
 */
#pragma once

#include "content/match3/BoardContent.hpp"
#include "match3/engine/content/Dot.hpp"
#include "platform/scene/Templates.hpp"
#include "support/BoardTest.hpp"

/// An obstacle without rules of its own: matches leave it alone, and any hit removes it.
template <ItemTypeEnum kType>
class PlainObstacle final : public GridItem {
public:
    ItemTypeEnum Type() const override { return kType; }
    bool Click() override { return false; }

    IGridItem& Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) override {
        return CreateAt<PlainObstacle>(position, rotation, parent);
    }

    // The item leaves its cell before its object is switched off, so the cell is empty from then
    // on and can be refilled.
    void ReceiveAttack(Match3::GridCell& cell, IGridAttacker&) override { cell.UnsetItem()->Object().SetActive(false); }
};

/// The same for a cover.
template <OverlayTypeEnum kType>
class PlainCover final : public GridOverlay {
public:
    OverlayTypeEnum Type() const override { return kType; }

    IGridOverlay& Create(const OverlayData&, Vector3 position, Quaternion rotation, SceneObject& parent) override {
        return CreateAt<PlainCover>(position, rotation, parent);
    }

    void ReceiveAttack(Match3::GridCell& cell, IGridAttacker&) override {
        cell.UnsetOverlay();
        Object().SetActive(false);
    }
};

/// A board whose blocks (B), teapots (TP), leaves and curtains are plain ones, so that only the board's own rules show.
class EngineTest : public BoardTest {
protected:
    EngineTest() {
        setUpScene = [this](Scene& scene, Match3Runner& runner) {
            runner.defaultGridContentProvider = PlainContent();
            // Calling an empty std::function throws, so tests without a callback have to skip
            // this. It is read during set-up, which lets a derived constructor assign it after
            // this one has run.
            if (tune) {
                tune(scene, runner);
            }
        };
    }

    int CountOf(ItemTypeEnum type) const {
        return static_cast<int>(
            std::ranges::count(Runner().Grid().Cells(), type, [](const auto& cell) { return cell->ItemType(); }));
    }

    // Holds for a board at rest: a falling or hinted piece is off its cell, so let the board
    // settle first. Empty cells are passed over.
    void ExpectItemsOnTheirCells() const {
        for (const auto& cell : Runner().Grid().Cells()) {
            if (cell->HasItem()) {
                const SceneObject& item = cell->Item()->Object();
                EXPECT_LT(glm::distance(item.Position(), cell->Position()), 1e-3f) << fmt::format("{}", *cell);
                EXPECT_NEAR(item.LocalScale().x, 1, 1e-3f) << fmt::format("{}", *cell);
                EXPECT_EQ(cell->Item()->FallSpeed(), 0) << fmt::format("{}", *cell);
            }
        }
    }

    std::function<void(Scene&, Match3Runner&)> tune;

private:
    template <class T>
    static T& TemplateOf(std::string_view name) {
        return DefineTemplate<T>(name, [](SceneObject& root) { root.Add<T>(); });
    }

    static GridContentProviderOverride& PlainContent() {
        return Assets::Define<GridContentProviderOverride>("PlainContent", [](GridContentProviderOverride& provider) {
            provider.originalProvider = BoardContent();
            provider.overrideItemTemplates = {TemplateOf<PlainObstacle<ItemTypeEnum::Block>>("PlainBlock"),
                                              TemplateOf<PlainObstacle<ItemTypeEnum::Teapot>>("PlainTeapot")};
            provider.overrideOverlayTemplates = {TemplateOf<PlainCover<OverlayTypeEnum::Leaf>>("PlainLeaf"),
                                                 TemplateOf<PlainCover<OverlayTypeEnum::Curtain>>("PlainCurtain")};
        });
    }
};
