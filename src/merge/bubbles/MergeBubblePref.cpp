/*
 * Binds the click to the virtual OnClick, so the derived kind's version runs, and caches the
 * helper's bubble lookup.
 */
#include "merge/bubbles/MergeBubblePref.hpp"

#include "merge/touch/MergeTouchable.hpp"

void MergeBubblePref::HandleCreated() {
    bubblePrefHelper->mergeTouchable->OnClick.Add(*this, &MergeBubblePref::OnClick);
}

MergeBubblePref& MergeBubblePref_Helper::BubblePref() {
    if (!_bubblePref) {
        _bubblePref = Object().Get<MergeBubblePref>();
    }
    return *_bubblePref;
}
