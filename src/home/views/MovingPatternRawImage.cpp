/*
 * Shifts the pattern's texture window each frame, scaled by frame time; at 0.05 it drifts one full
 * repeat in 20 seconds.
 */
#include "home/views/MovingPatternRawImage.hpp"

#include "platform/ui/RawImage.hpp"

void MovingPatternRawImage::HandleFrame() {
    pattern->uvRect.min += speed * Time::Delta();
}
