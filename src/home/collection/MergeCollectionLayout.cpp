/*
 * Builds the two parts that a chain takes up in the book: a banner with its name and a row of
 * cells. Both are cloned from templates and filled once with SetData; after that each cell looks
 * after its own picture and taps.
 */
#include "home/collection/MergeCollectionLayout.hpp"

#include "home/collection/MergeCollectionCell.hpp"
#include "home/views/Children.hpp"
#include "merge/catalogue/MergeItemHolderClass.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/LocalizedString.hpp"
#include "platform/text/LocalizedText.hpp"

MergeCollectionLayoutBanner& MergeCollectionLayoutBanner::Create(const MergeCollectionLayoutBanner& bannerTemplate,
                                                                 SceneObject* parent) {
    return Instantiate(bannerTemplate, parent);
}

void MergeCollectionLayoutBanner::SetData(const LocalizedString& nameTerm) {
    titleText->SetTerm(nameTerm);
}

MergeCollectionLayout& MergeCollectionLayout::Create(const MergeCollectionLayout& rowTemplate, SceneObject* parent) {
    MergeCollectionLayout& row = Instantiate(rowTemplate, parent);
    // Removes whatever children the template carries, so that the row holds nothing but the cells
    // added by SetData.
    DestroyChildren(row.Object());
    return row;
}

// Appends cells without clearing earlier ones, so call it once for each new row. Levels count from
// 1: a chain with a top level of 3 gets cells 1, 2 and 3, with arrows on the first two.
void MergeCollectionLayout::SetData(const MergeItemHolderClass& itemPack) {
    for (int level = 1; level <= itemPack.MaxLevel(); ++level) {
        MergeCollectionCell& cell = MergeCollectionCell::Create(*collectionCellPref, &Object());
        cell.SetData({itemPack.type, level});
        cell.RefreshGraphic();
        cell.RefreshLastCell(level == itemPack.MaxLevel());
    }
}
