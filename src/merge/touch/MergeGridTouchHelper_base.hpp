#pragma once

#include "merge/touch/MergeGridTouch.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

class MergeGridCell;
class MergeGridTouchHelper;
struct UiHit;

/// One way of handling a touch on the map, for the objects that carry one tag.
class MergeGridTouchHelper_base : public Component {
public:
    Ref<MergeGridTouchHelper> _GridTouchHelper;

    virtual const char* tagString() const = 0;
    /// Whether it is willing to take the touch as it is now.
    virtual bool TouchAvailability(const MergeTouchHits& hits) = 0;
    virtual void TouchStart(const MergeTouchHits& hits) = 0;
    virtual void TouchContinue(const MergeTouchHits& hits) = 0;
    virtual void TouchEnd(const MergeTouchHits& hits) = 0;
    virtual bool CompareResultTag(const UiHit& hit) const;

protected:
    /// The `T` on or above each hit that carries this handler's tag, topmost first.
    template <class T>
    std::vector<T*> Touched(const MergeTouchHits& hits) const {
        std::vector<T*> found;
        for (const UiHit& hit : hits) {
            if (T* owner = CompareResultTag(hit) ? hit.object->FindInParents<T>() : nullptr) {
                found.push_back(owner);
            }
        }
        return found;
    }
};

/// What the handlers of cells share.
class MergeGridTouchHelper_CellBase : public MergeGridTouchHelper_base {
public:
    static constexpr const char* kTag = "MergeCellImage";

    const char* tagString() const override { return kTag; }

protected:
    /// Null for an empty list.
    static MergeGridCell* NearestToFinger(const std::vector<MergeGridCell*>& cells);
};
