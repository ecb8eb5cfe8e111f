#pragma once

#include "home/queue/MergeMenu_Base.hpp"

class Button;

/// A menu that only shows its content, and closes on either of its buttons.
class MergeMenu_Sample : public MergeMenu_Base {
public:
    Ref<Button> mainButton;
    Ref<Button> closeButton;

private:
    void AwakeExtra() override;
};

// The seasons' menus keep their places in the queue's list. Nothing asks for them.
class SeasonCollection : public MergeMenu_Sample {};
class MergeMenu_SeasonCollectionUnpacking : public MergeMenu_Sample {};
