#pragma once

#include "platform/scene/Component.hpp"

class ButtonManager;

/// One page of the shop, with its button in the bar.
class MergeMenu_ShopTab : public Component {
public:
    Ref<ButtonManager> _buttonManager;
    // The cards come into view one after another.
    float showDelay_start = 0;
    float showDelay_between = 0;

    /// Asks the menu to open the tab with this index.
    Event<int> OpenRecallEvent;
    Event<> OnTabOpenEvent;

    int Index() const { return index; }

    virtual void StartInitial(int tabIndex, std::function<void(int)> OpenRecall);
    virtual bool CanOpen() { return true; }
    virtual void TabOpen();
    virtual void TabClose();

protected:
    /// Each time the tab opens.
    virtual void Show() {}
    float ShowDelayOf(int cardsBefore) const {
        return showDelay_start + showDelay_between * static_cast<float>(cardsBefore);
    }

private:
    void OnTabClick();

    int index = 0;
};

/// A page that never changes.
class MergeMenu_ShopTab3 : public MergeMenu_ShopTab {};
