#pragma once

#include "merge/catalogue/MergeItemHolderClass.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/scene/Component.hpp"

#include <functional>
#include <vector>

class Button;
class Image;
class MergeItemHolderScriptable;
class Text;

/// A button of the testers' panel that shows one level of one chain.
class MergeTester_ItemCreateButtonSample : public Component {
public:
    using Response = std::function<void(MergeTester_ItemCreateButtonSample&)>;

    Ref<Image> iconImage;
    Ref<SceneObject> borderSelection;
    Ref<Text> levelText;
    Ref<Button> actionButton;

    void SetData(const MergeItemHolderClass& chain, int level, Response response);
    const MergeItemHolderClass& ItemPack() const { return itemPack; }
    MergeItemInfoClass ItemInfo() const { return {itemPack.type, currentLevel}; }

private:
    MergeItemHolderClass itemPack;
    int currentLevel = 1;
};

/// Lets a tester choose a chain and then a level, and puts that item on the board.
class MergeTester_ItemCreate : public Component {
public:
    Ref<SceneObject> sampleParent;
    Ref<SceneObject> levelSelectionParent;
    Ref<MergeItemHolderScriptable> itemHolder;
    Ref<MergeTester_ItemCreateButtonSample> samplePref;
    Ref<Text> titleLevelSelection;

    void HandleStarted() override;

private:
    using Sample = MergeTester_ItemCreateButtonSample;

    void ChooseChain(Sample& chosen);
    void ChooseLevel(Sample& chosen);

    std::vector<Ref<Sample>> SampleList;
    std::vector<Ref<Sample>> LevelSelectionList;
};
