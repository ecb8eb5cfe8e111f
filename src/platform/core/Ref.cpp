#include "platform/core/Ref.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/TypeName.hpp"

#include <vector>

namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

SlotTable& Slots() {
    // Never destroyed, because objects with static storage release their slots during exit.
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

Identity Identity::Acquire() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        generations_ = table.generations.data();
    }
    Identity identity;
    identity.slot_ = table.freeSlots.back();
    identity.generation_ = table.generations[identity.slot_];
    table.freeSlots.pop_back();
    return identity;
}

void Identity::Release() const {
    if (!IsAlive()) {
        return;
    }
    // A slot whose generations are used up is retired rather than allowed to repeat an identity.
    if (++generations_[slot_] != 0) {
        Slots().freeSlots.push_back(slot_);
    }
}

void ThrowDeadReference(const std::type_info& pointerType, bool wasSet) {
    std::string type = TypeName(pointerType);
    type.pop_back();
    Fail("Used a reference to {} that {}", type, wasSet ? "has been destroyed" : "is not set");
}
