/*
 * Offers random ids of a chosen length, together with the alphabet they use.
 */
#pragma once

#include <string>
#include <string_view>

namespace RandomIdGenerator {

constexpr std::string_view chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@#$%^&*";

std::string GenerateId(int length);

}  // namespace RandomIdGenerator
