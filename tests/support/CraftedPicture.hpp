#pragma once

#include <cstdint>
#include <string>

/// The bytes of a well-formed PNG file of this size, every pixel clear black, packed as tightly as the format allows:
/// 30000 by 30000 pixels take 3.5 MB, so a test can hand a decoder a picture far too large to unpack.
std::string CraftZeroPng(std::uint32_t width, std::uint32_t height);
/// A JPEG file's opening, up to and with the frame that declares this size, and nothing after it.
std::string CraftJpegHeader(std::uint16_t width, std::uint16_t height);
