#include "platform/core/ObjectHeap.hpp"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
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

TEST(ObjectHeapTest, WhatTheArenaDoesNotTakeComesFromTheGeneralHeap) {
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
        ++made;
    }
    EXPECT_EQ(made, kArenaBytes / ObjectArena::kLargestKept);
}
