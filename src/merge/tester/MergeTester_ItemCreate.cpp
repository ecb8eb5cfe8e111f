/*
 * Builds two rows of buttons from one template: a row of chains at start, and a row of levels
 * whenever a chain is chosen. Each button carries its own chain and level and hands itself to the
 * response it was given. Choosing a level creates that item and puts it in an empty cell.
 */
#include "merge/tester/MergeTester_ItemCreate.hpp"

#include "framework/toasts/ToastManager.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/catalogue/MergeItemHolderClass.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

#include <string>
#include <utility>

namespace {

using Samples = std::vector<Ref<MergeTester_ItemCreateButtonSample>>;

void Clear(Samples& samples, const SceneObject& parent) {
    samples.clear();
    // Goes by the children of the parent and not by the list, so buttons that were placed there
    // beforehand go as well.
    for (SceneObject* child : parent.Children()) {
        child->Destroy();
    }
}

void FrameOnly(const Samples& samples, const MergeTester_ItemCreateButtonSample& chosen) {
    for (const auto& sample : samples) {
        sample->borderSelection->SetActive(sample == &chosen);
    }
}

}  // namespace

void MergeTester_ItemCreateButtonSample::SetData(const MergeItemHolderClass& chain, int level, Response response) {
    itemPack = chain;
    currentLevel = level;
    iconImage->sprite = chain.GetLevelSprite(level);
    levelText->SetText(std::to_string(level));
    borderSelection->SetActive(false);
    // Adds a handler without removing an earlier one, so SetData is meant to be called once for
    // each button.
    actionButton->onClick.Add(*this, [this, response = std::move(response)] { response(*this); });
}

void MergeTester_ItemCreate::HandleStarted() {
    Clear(SampleList, *sampleParent);
    for (const MergeItemHolderClass& chain : itemHolder->GetMergeItems()) {
        if (chain.isMergable) {
            SampleList.emplace_back(Instantiate(*samplePref, sampleParent.Get()));
            SampleList.back()->SetData(chain, 1, [this](Sample& chosen) { ChooseChain(chosen); });
        }
    }
    Clear(LevelSelectionList, *levelSelectionParent);
    titleLevelSelection->SetText("");
}

void MergeTester_ItemCreate::ChooseChain(Sample& chosen) {
    // Refers to the copy inside the chosen button. That button stands in SampleList, which is not
    // cleared here, so the reference stays valid while the level row is rebuilt.
    const MergeItemHolderClass& chain = chosen.ItemPack();
    Clear(LevelSelectionList, *levelSelectionParent);
    // Levels start at 1 and include the last: a MaxLevel of 3 gives the buttons 1, 2 and 3.
    for (int level = 1; level <= chain.MaxLevel(); ++level) {
        LevelSelectionList.emplace_back(Instantiate(*samplePref, levelSelectionParent.Get()));
        LevelSelectionList.back()->SetData(chain, level, [this](Sample& chosenLevel) { ChooseLevel(chosenLevel); });
    }
    FrameOnly(SampleList, chosen);
    titleLevelSelection->SetText(chain.itemName.Translate());
}

void MergeTester_ItemCreate::ChooseLevel(Sample& chosen) {
    const MergeGridMaster& board = *MergeGridMaster::instance;
    // The search starts from the first cell, so the board must exist and have at least one. If no
    // cell is free, no item is created.
    if (MergeGridCell* cell = board.FindNearestEmptyCellToDropItem(*board.GetGridCells().at(0))) {
        cell->PutNewItem(&itemHolder->CreateItem(chosen.ItemInfo(), &Object()));
    } else {
        ToastManager::TryShowToast(std::string("No Empty Grid"));
    }
    FrameOnly(LevelSelectionList, chosen);
}
