/*
 * Checks the order in which queued menus open and how a touch blocker holds back taps. Small test
 * menus join the real queue with a chosen identity, and the fixture's record of opened menus shows
 * the outcome. The queue moves on as frames are stepped, so the tests wait before they look.
 */
#include "home/queue/MenuEnum.hpp"
#include "home/queue/MergeMenuManager.hpp"
#include "home/queue/MergeMenu_Base.hpp"
#include "home/views/TouchBlocker.hpp"
#include "support/HomeTest.hpp"

#include <algorithm>

namespace {

using enum MenuEnum;
using testing::ElementsAre;

// Makes the queue calls public for the tests, and can leave the queue in the middle of its own
// opening.
class TestMenu : public MergeMenu_Base {
public:
    using MergeMenu_Base::AddWaitingToOpen;
    using MergeMenu_Base::AddWaitingToOpenNext;
    using MergeMenu_Base::RemoveWaiting;

    bool closesAsItOpens = false;

private:
    void OpenNowExtra() override {
        if (closesAsItOpens) {
            RemoveWaiting();
        }
    }
};

class MenuQueueTest : public HomeTest {
protected:
    TestMenu& Menu(MenuEnum id) {
        // The identity is set in the spawn callback, before the menu is handed to the test.
        return Spawn<TestMenu>([id](TestMenu& menu) { menu.menuEnum = id; });
    }
};

TEST_F(MenuQueueTest, MenusOpenOneAtATimeByPriorityUnlessOneJumpsTheQueue) {
    OpenHome();
    std::vector<TestMenu*> menus;
    for (const MenuEnum id : {Shop, Profile, DailyReward, Update}) {
        menus.push_back(&Menu(id));
        menus.back()->AddWaitingToOpen();
    }
    StepSeconds(1);
    menus.push_back(&Menu(HeartRefill));
    menus.back()->AddWaitingToOpenNext();
    StepSeconds(1);
    // Update was added last but opens first. HeartRefill jumps the queue without pushing out the
    // menu that is already open.
    EXPECT_THAT(opened, ElementsAre(Update));

    while (MergeMenuManager::instance->HasMenuInQueue()) {
        const auto open = std::ranges::find_if(menus, &TestMenu::IsOpen);
        // Stops the loop if the queue still holds menus but none has opened in the time given.
        ASSERT_NE(open, menus.end());
        (*open)->RemoveWaiting();
        StepSeconds(0.2f);
    }
    EXPECT_THAT(opened, ElementsAre(Update, HeartRefill, DailyReward, Shop, Profile));
}

TEST_F(MenuQueueTest, NeitherAWithdrawnMenuNorOneThatClosesAsItOpensStallsTheRest) {
    OpenHome();
    TestMenu& withdrawn = Menu(Gift);
    withdrawn.AddWaitingToOpen();
    // Withdrawn before any frame has run, the gift menu never opens.
    withdrawn.RemoveWaiting();
    StepSeconds(1);

    TestMenu& fleeting = Menu(Update);
    fleeting.closesAsItOpens = true;
    fleeting.AddWaitingToOpen();
    Menu(Shop).AddWaitingToOpen();
    StepSeconds(1);
    EXPECT_THAT(opened, ElementsAre(Update, Shop));
}

TEST_F(MenuQueueTest, AForcedTouchBlockOutlastsShorterRequests) {
    OpenHome();
    TouchBlocker& blocker = *TouchBlocker::Instance;
    blocker.ActiveBlocker_Force(3);
    StepSeconds(1);
    // Neither a shorter forced request nor an ordinary release cuts the running three-second block
    // short.
    blocker.ActiveBlocker_Force(0.2f);
    blocker.DeactivateBlocker();
    Tap("SettingsButton");
    StepSeconds(1.2f);
    EXPECT_THAT(opened, testing::IsEmpty());

    // A later tap gets through, so the block does end.
    Tap("SettingsButton");
    StepSeconds(0.2f);
    EXPECT_THAT(opened, ElementsAre(Settings));
}

}  // namespace
