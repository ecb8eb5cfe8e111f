#pragma once

#include "platform/scene/Component.hpp"

struct LocalizedString;
class LocalizedText;
class MergeCollectionCell;
class MergeItemHolderClass;

/// The name above a chain's row in the collection book.
class MergeCollectionLayoutBanner : public Component {
public:
    Ref<LocalizedText> titleText;

    static MergeCollectionLayoutBanner& Create(const MergeCollectionLayoutBanner& bannerTemplate, SceneObject* parent);

    void SetData(const LocalizedString& nameTerm);
};

/// A chain's row in the collection book, with a cell for each level.
class MergeCollectionLayout : public Component {
public:
    Ref<MergeCollectionCell> collectionCellPref;

    /// The new row is empty.
    static MergeCollectionLayout& Create(const MergeCollectionLayout& rowTemplate, SceneObject* parent);

    void SetData(const MergeItemHolderClass& itemPack);
};
