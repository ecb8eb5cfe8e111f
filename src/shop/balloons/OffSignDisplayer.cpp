/*
 * Writes the given whole number with a percent sign, so 30 reads "30%".
 */
#include "shop/balloons/OffSignDisplayer.hpp"

#include "platform/text/Text.hpp"

#include <fmt/core.h>

void OffSignDisplayer::InitData(int showValue) {
    percentageText->text = fmt::format("{0}%", showValue);
}
