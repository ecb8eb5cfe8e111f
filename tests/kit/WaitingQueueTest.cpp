/*
 * Runs a queue of customers along a row of spots and checks who is told to go where, and in which
 * order. Line records joins, moves and departures in one list of sentences, which the tests
 * compare as a whole. Its whenTold hook runs inside the move notice, so a test can change the
 * queue while the queue is still passing its notices on.
 */
#include "kit/queue/WaitingQueue.hpp"
#include "support/GameTest.hpp"

#include <fmt/format.h>

namespace {

using namespace Kit;
using testing::ElementsAre;

class Customer final : public Component {};

/// A line that writes down where it sends each customer, and may let them do something as they are told.
class Line final : public WaitingQueue<Customer> {
public:
    std::vector<std::string> told;
    std::function<void(Customer&)> whenTold = [](Customer&) {};

    std::string Join(Customer& customer) {
        // Asking for the position is what puts the customer in the queue. It comes before the
        // note, so a join that throws leaves no line behind.
        const std::string spot = GetWaitingPosition(customer).Name();
        told.push_back(customer.Object().Name() + " joins at " + spot);
        return spot;
    }
    void OnQueuePositionUpdate(Customer& customer, SceneObject& position) override {
        told.push_back(customer.Object().Name() + " to " + position.Name());
        // Called after the note, so whatever the customer does in response is written below the
        // notice that caused it.
        whenTold(customer);
    }
    void OnCustomerLeaveWaitingPoint(Customer& customer) override {
        told.push_back(customer.Object().Name() + " leaves");
    }
};

class WaitingQueueTest : public GameTest {
protected:
    Line& AddLine(int spots) {
        return Spawn<Line>([&](Line& line) {
            for (int i = 0; i < spots; ++i) {
                // Spots are numbered in the order they are added, which makes "spot 0" the head of
                // the queue.
                line.AddQueuePosition(line.Object().AddChild(fmt::format("spot {}", i)));
            }
        });
    }

    static Customer& AddCustomer(std::string name) { return SceneObject::Create(std::move(name)).Add<Customer>(); }
};

TEST_F(WaitingQueueTest, NewcomersTakeTheNextSpotAndThoseBehindOneWhoLeavesMoveUp) {
    Line& line = AddLine(3);
    Customer& ali = AddCustomer("Ali");
    Customer& bita = AddCustomer("Bita");
    Customer& cyrus = AddCustomer("Cyrus");
    line.Join(ali);
    line.Join(bita);
    EXPECT_TRUE(line.HasFreeWaitingPosition());
    line.Join(cyrus);
    EXPECT_FALSE(line.HasFreeWaitingPosition());

    line.LeaveWaitingPosition(ali);
    // A second departure must neither write "leaves" again nor move the others once more.
    line.LeaveWaitingPosition(ali);  // gone already
    line.Join(AddCustomer("Dara"));
    EXPECT_EQ(line.WaitingCount(), 3);
    line.LeaveWaitingPosition(cyrus);  // from the middle: Bita, ahead of him, stays put
    // Only those behind the leaver get a notice: after Cyrus goes from spot 1, Dara moves from 2
    // to 1 and Bita hears nothing.
    EXPECT_THAT(line.told, ElementsAre("Ali joins at spot 0", "Bita joins at spot 1", "Cyrus joins at spot 2",
                                       "Ali leaves", "Bita to spot 0", "Cyrus to spot 1", "Dara joins at spot 2",
                                       "Cyrus leaves", "Dara to spot 1"));
    EXPECT_EQ(line.WaitingCount(), 2);
}

TEST_F(WaitingQueueTest, KeepsEverySpotWithinTheRowAndNeedsOne) {
    Line& line = AddLine(2);
    // Indices outside the row are clamped to its ends: -1 gives the first spot, 99 the last.
    for (const auto& [index, spot] : {std::pair{-1, "spot 0"}, {0, "spot 0"}, {1, "spot 1"}, {99, "spot 1"}}) {
        EXPECT_EQ(line.GetQueuePosition(index).Name(), spot) << index;
    }
    line.Join(AddCustomer("Ali"));
    line.Join(AddCustomer("Bita"));
    EXPECT_EQ(line.Join(AddCustomer("Cyrus")), "spot 1") << "those beyond the row share its last spot";

    Line& bare = AddLine(0);
    // Without spots there is no last one to share, so joining throws, and it must do so without
    // leaving the customer in the queue.
    EXPECT_THROW(bare.Join(AddCustomer("Dara")), std::out_of_range);
    EXPECT_EQ(bare.WaitingCount(), 0);
}

TEST_F(WaitingQueueTest, CustomersMayJoinAndLeaveWhileTheyAreToldToMoveUp) {
    Line& line = AddLine(4);
    Customer& ali = AddCustomer("Ali");
    Customer& bita = AddCustomer("Bita");
    Customer& cyrus = AddCustomer("Cyrus");
    Customer& dara = AddCustomer("Dara");
    Customer& gone = AddCustomer("Gone");
    for (Customer* customer : {&ali, &bita, &cyrus, &gone}) {
        line.Join(*customer);
    }
    // Destroyed while waiting, without leaving the queue. The entry keeps its place, so it still
    // counts for those behind it but receives no notice.
    gone.Object().DestroyImmediately();
    line.told.clear();
    // Bita calls a friend over as she moves up; Cyrus gives up once he is asked to.
    line.whenTold = [&](Customer& customer) {
        if (&customer == &bita) {
            line.Join(dara);
        } else if (&customer == &cyrus) {
            line.LeaveWaitingPosition(cyrus);
        }
    };

    line.LeaveWaitingPosition(ali);
    // After Ali goes, the queue is Bita, Cyrus, the destroyed one and then Dara, who therefore
    // joins at 3. Cyrus leaving during his own notice brings Dara to 2. She is told so once,
    // although two rounds of notices overlap.
    EXPECT_THAT(line.told, ElementsAre("Ali leaves", "Bita to spot 0", "Dara joins at spot 3", "Cyrus to spot 1",
                                       "Cyrus leaves", "Dara to spot 2"));
    // The destroyed customer's entry is the third one counted, between Bita and Dara. This is an
    // assertion because the lines below index into the list.
    ASSERT_EQ(line.WaitingCount(), 3);
    EXPECT_EQ(line.waitingItems[0], &bita);
    EXPECT_EQ(line.waitingItems[2], &dara);
}

}  // namespace
