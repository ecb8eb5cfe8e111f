#include "support/CraftedPicture.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace {

/// Writes bits the way deflate reads them: numbers from their lowest bit, Huffman codes from their highest.
class BitWriter {
public:
    void Number(std::uint32_t value, int count) {
        for (int bit = 0; bit < count; ++bit) {
            One((value >> bit) & 1);
        }
    }
    void Code(std::uint32_t code, int length) {
        for (int bit = length - 1; bit >= 0; --bit) {
            One((code >> bit) & 1);
        }
    }
    /// As many zero bits, cheaply: the bytes start out cleared.
    void Zeros(std::uint64_t count) { position_ += count; }

    std::string Bytes() {
        bytes_.resize((position_ + 7) / 8);
        return {bytes_.begin(), bytes_.end()};
    }

private:
    void One(std::uint32_t bit) {
        bytes_.resize(position_ / 8 + 1);
        bytes_[position_ / 8] = static_cast<char>(bytes_[position_ / 8] | (bit << (position_ % 8)));
        ++position_;
    }

    std::vector<char> bytes_;
    std::uint64_t position_ = 0;
};

/// One block whose codes are a literal zero (10), the end (11) and a copy of 258 bytes (0) from distance 1 (0), so that
/// every 258 bytes of zeros cost two bits.
std::string DeflateZeros(std::uint64_t count) {
    constexpr std::uint64_t kCopy = 258;
    BitWriter bits;
    bits.Number(1, 1);
    bits.Number(2, 2);
    bits.Number(286 - 257, 5);
    bits.Number(2 - 1, 5);
    bits.Number(18 - 4, 4);
    // The lengths of the code-length code, in the format's order: 18 takes 2 bits, 2 takes 2 and 1 takes 1.
    for (const int length : {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1}) {
        bits.Number(length, 3);
    }
    const auto zeros = [&](int run) {
        bits.Code(0b11, 2);
        bits.Number(run - 11, 7);
    };
    bits.Code(0b10, 2);  // The literal zero has a 2-bit code.
    zeros(138);
    zeros(117);
    bits.Code(0b10, 2);  // So has the end.
    zeros(28);
    for (int code = 0; code < 3; ++code) {  // The copy of 258, and both distances, have 1 bit.
        bits.Code(0b0, 1);
    }

    bits.Code(0b10, 2);
    const std::uint64_t copies = (count - 1) / kCopy;
    bits.Zeros(copies * 2);
    for (std::uint64_t left = count - 1 - copies * kCopy; left > 0; --left) {
        bits.Code(0b10, 2);
    }
    bits.Code(0b11, 2);
    return bits.Bytes();
}

void AppendBigEndian(std::string& bytes, std::uint32_t value, int count) {
    for (int shift = (count - 1) * 8; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t index = 0; index < entries.size(); ++index) {
            std::uint32_t value = index;
            for (int bit = 0; bit < 8; ++bit) {
                value = (value & 1) ? 0xEDB88320 ^ (value >> 1) : value >> 1;
            }
            entries[index] = value;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFF;
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()), 4);
    const std::string body = std::string(type) + std::string(data);
    png += body;
    AppendBigEndian(png, Crc32(body), 4);
}

}  // namespace

std::string CraftZeroPng(std::uint32_t width, std::uint32_t height) {
    constexpr std::uint32_t kAdlerModulus = 65521;
    std::string header;
    AppendBigEndian(header, width, 4);
    AppendBigEndian(header, height, 4);
    header += std::string_view("\x08\x06\x00\x00\x00", 5);  // 8 bits a channel, RGBA, not interlaced.

    // Each row is its filter byte and four bytes a pixel, all of them zero.
    const std::uint64_t rawBytes = std::uint64_t{height} * (1 + std::uint64_t{width} * 4);
    std::string stream = "\x78\x01" + DeflateZeros(rawBytes);
    AppendBigEndian(stream, static_cast<std::uint32_t>(rawBytes % kAdlerModulus) << 16 | 1, 4);

    std::string png = "\x89PNG\r\n\x1A\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", stream);
    AppendChunk(png, "IEND", "");
    return png;
}

std::string CraftJpegHeader(std::uint16_t width, std::uint16_t height) {
    std::string jpeg = "\xFF\xD8\xFF\xE0";
    jpeg += std::string_view("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
    jpeg += std::string_view("\xFF\xC0\x00\x11\x08", 5);
    AppendBigEndian(jpeg, height, 2);
    AppendBigEndian(jpeg, width, 2);
    jpeg += std::string_view("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return jpeg;
}
