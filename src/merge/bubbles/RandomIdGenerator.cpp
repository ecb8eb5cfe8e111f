/*
 * Draws each character separately from the alphabet; a length of zero or less gives an empty id.
 */
#include "merge/bubbles/RandomIdGenerator.hpp"

#include "platform/core/Random.hpp"

std::string RandomIdGenerator::GenerateId(int length) {
    std::string id;
    for (int i = 0; i < length; ++i) {
        id += Random::Pick(chars);
    }
    return id;
}
