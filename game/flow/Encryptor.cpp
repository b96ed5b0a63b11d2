/*
 * Converts bytes to Base64 and back in groups of three bytes and four symbols, gathering each
 * group as 24 bits in one integer. Encoding cuts the group into 6-bit indexes; decoding looks each
 * character up in a table built at compile time and finally drops the bytes that padding stood
 * for. Bad input gives the same empty result as empty input, so a caller must look at its own text
 * to tell them apart.
 */
#include "game/flow/Encryptor.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int kSkip = -2;
constexpr int kInvalid = -1;

constexpr std::array<int, 256> makeDecodeTable() {
    std::array<int, 256> table{};
    table.fill(kInvalid);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    for (unsigned char c : {' ', '\t', '\r', '\n'})
        table[c] = kSkip;
    return table;
}

constexpr std::array<int, 256> kDecode = makeDecodeTable();

} // namespace

std::string Encryptor::EncryptBase64(std::string_view value) {
    std::string out;
    out.reserve((value.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < value.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, value.size() - i);
        std::uint32_t bits = 0;
        for (std::size_t k = 0; k < 3; ++k)
            bits = bits << 8 | (k < n ? static_cast<unsigned char>(value[i + k]) : 0u);
        // n bytes fill n + 1 symbols and "=" takes the rest: the single byte 0x4D gives bits
        // 0x4D0000, indexes 19 and 16, and so "TQ==".
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[bits >> (18 - 6 * k) & 0x3F] : '=';
    }
    return out;
}

std::string Encryptor::DecryptBase64(std::string_view value) {
    std::string out;
    std::uint32_t bits = 0;
    std::size_t symbols = 0; // alphabet characters and padding seen
    std::size_t padding = 0;
    for (char c : value) {
        const int code = kDecode[static_cast<unsigned char>(c)];
        if (code == kSkip)
            continue;
        // "=" is not in the alphabet and decodes as kInvalid, so it must be tested before that
        // code is rejected.
        if (c == '=') {
            ++padding;
        } else if (code == kInvalid || padding > 0) {
            return {}; // outside the alphabet, or data after padding
        }
        bits = bits << 6 | static_cast<std::uint32_t>(code < 0 ? 0 : code);
        if (++symbols % 4 == 0) {
            out += static_cast<char>(bits >> 16 & 0xFF);
            out += static_cast<char>(bits >> 8 & 0xFF);
            out += static_cast<char>(bits & 0xFF);
            bits = 0;
        }
    }
    // Padding completes the last quantum: at most two "=", none in the first two positions.
    if (symbols % 4 != 0 || padding > 2)
        return {};
    // Padding went in as zero bits, so "TQ==" has produced 0x4D, 0, 0 and loses its last two bytes
    // here.
    out.resize(out.size() - padding);
    return out;
}
