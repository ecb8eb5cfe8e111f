#include "platform/core/ObjectHeap.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr std::size_t kArenaBytes = std::size_t{4} << 20;

bool IsOnALine(const void* memory) {
    return reinterpret_cast<std::uintptr_t>(memory) % Cache::kLine == 0;
}

}  // namespace

TEST(ObjectHeapTest, EachObjectHasItsOwnLinesAndWhatIsFreedGoesToTheNextOfItsSize) {
    ObjectArena arena(kArenaBytes);
    // Sizes at and around the edges of the sizes kept, each filled with its own byte.
    const std::vector<std::size_t> sizes{0, 1, 63, 64, 65, 700, 752, 1032, 2047, 2048};
    std::map<void*, std::size_t> given;
    for (int round = 0; round < 40; ++round) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            void* memory = arena.Allocate(sizes[i]);
            ASSERT_NE(memory, nullptr);
            EXPECT_TRUE(IsOnALine(memory) && arena.Holds(memory));
            ASSERT_TRUE(given.emplace(memory, i).second) << "given twice";
            std::memset(memory, static_cast<int>(i + 1), sizes[i]);
        }
    }
    for (const auto& [memory, i] : given) {
        const auto* bytes = static_cast<const unsigned char*>(memory);
        for (std::size_t at = 0; at < sizes[i]; ++at) {
            ASSERT_EQ(bytes[at], i + 1) << "an object of " << sizes[i] << " bytes was written over";
        }
    }

    void* small = arena.Allocate(100);
    void* large = arena.Allocate(1500);
    arena.Free(small, 100);
    arena.Free(large, 1500);
    EXPECT_NE(arena.Allocate(1500 - 64 * 2), large) << "a smaller size took a larger one's slot";
    EXPECT_EQ(arena.Allocate(1500), large);
    EXPECT_EQ(arena.Allocate(128), small) << "100 and 128 bytes are one size";
}

TEST(ObjectHeapTest, TheArenaCountsWhatItHoldsAndSaysWhenItIsFull) {
    ObjectArena arena(kArenaBytes);
    EXPECT_EQ(arena.Allocate(ObjectArena::kLargestKept + 1), nullptr);
    EXPECT_EQ(arena.BytesInUse(), 0U);

    // What it holds is counted in whole slots, and what comes back is taken off.
    void* small = arena.Allocate(100);
    void* large = arena.Allocate(ObjectArena::kLargestKept);
    EXPECT_EQ(arena.BytesInUse(), 128 + ObjectArena::kLargestKept);
    arena.Free(small, 100);
    arena.Free(large, ObjectArena::kLargestKept);
    EXPECT_EQ(arena.BytesInUse(), 0U);

    // Full, it says so rather than giving memory beyond its addresses.
    ObjectArena filled(kArenaBytes);
    std::size_t made = 0;
    while (void* memory = filled.Allocate(ObjectArena::kLargestKept)) {
        ASSERT_TRUE(filled.Holds(memory));
        // Every page that it gives out can be written.
        std::memset(memory, 1, ObjectArena::kLargestKept);
        ++made;
    }
    EXPECT_EQ(made, kArenaBytes / ObjectArena::kLargestKept);

    // Nothing of the general heap, nor of another arena, is taken for its own.
    const auto general = std::make_unique<std::byte[]>(64);
    EXPECT_FALSE(arena.Holds(general.get()) || arena.Holds(&made) || filled.Holds(small));
}

namespace {

/// Stands for an object and its components: a base with a virtual destructor, and classes of several sizes below it.
struct Base : InObjectHeap {
    virtual ~Base() = default;
};

template <std::size_t kBytes>
struct alignas(64) Derived final : Base {
    std::array<std::byte, kBytes> payload{};
};

}  // namespace

TEST(ObjectHeapTest, ObjectsOfEverySizeStartOnALineAndGoBackThroughTheirBase) {
    // Below, at and above the largest size that the arena takes, which the general heap then gives.
    const std::size_t heldBefore = ObjectHeap::BytesInUse();
    std::vector<std::unique_ptr<Base>> objects;
    for (int round = 0; round < 8; ++round) {
        objects.push_back(std::make_unique<Derived<8>>());
        objects.push_back(std::make_unique<Derived<ObjectArena::kLargestKept - 64>>());
        objects.push_back(std::make_unique<Derived<ObjectArena::kLargestKept * 3>>());
    }
    for (const auto& object : objects) {
        EXPECT_TRUE(IsOnALine(object.get()));
    }
    // Each goes back through its base, with its own size: a size taken for another's would be counted off wrong, and
    // would break the free lists. (Under AddressSanitizer the general heap has them all, and holds this count at 0.)
    objects.clear();
    EXPECT_EQ(ObjectHeap::BytesInUse(), heldBefore);
}
