/*
 * Declares a bubble whose whole state is one record of items, place and type. Outsiders read the
 * record or replace it through RefreshData, and learn of changes from the event that carries it.
 * Create is the way to build one, since it also connects the bubble to its master.
 */
#pragma once

#include "merge/bubbles/MergeBubbleClass.hpp"
#include "merge/bubbles/MergeBubbleEnum.hpp"
#include "merge/bubbles/MergeBubblePref.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/text/LocalizedString.hpp"

#include <vector>

class BubbleMaster_Storage;

struct MergeBubbleTitle {
    MergeBubbleEnum bubbleType = MergeBubbleEnum::Storage;
    LocalizedString titleString;
};

/// A bubble of items that found no room on the board. A tap lets out as many as there is room for now.
class MergeBubblePref_Storage : public MergeBubblePref {
public:
    LocalizedString noEmptyCellToast;
    // The first entry with the record's type supplies the title.
    std::vector<MergeBubbleTitle> titleList;
    // Carries the whole record, whether its items or its place changed.
    Event<const MergeBubbleClass&> OnBubbleDataChangeEvent;
    Event<MergeBubblePref_Storage&> OnDestroyEvent;

    static MergeBubblePref_Storage& Create(const MergeBubblePref_Storage& bubbleTemplate, SceneObject& parent,
                                           const MergeBubbleClass& record, bool isNowCreated,
                                           BubbleMaster_Storage& master);

    const MergeBubbleClass& BubbleData() const { return _bubbleData; }
    void RefreshData(const MergeBubbleClass& record);
    void NewCreation() { OnNewCreationEvent.Raise(); }

    std::vector<MergeItemInfoClass> BubbleItemInfos() const override { return _bubbleData.itemInfos; }
    // Reads the record, which can differ from where the object is while it moves.
    Vector3 HandlePos() const override { return _bubbleData.pos; }
    void SetHandlePos(Vector3 position) override { _bubbleData.pos = position; }
    void OnClick() override;
    void SavePosition() override;

    void HandleCreated() override;

private:
    void AnnounceItems();
    void DestroyEmpty(const MergeBubbleClass& record);

    MergeBubbleClass _bubbleData;
    // DestroyEmpty ignores empty records until Create has set this.
    bool _isCreated = false;
};
