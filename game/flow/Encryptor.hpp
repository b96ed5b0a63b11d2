#pragma once

#include <string>
#include <string_view>

// The save file's text encoding: standard Base64 (RFC 4648 alphabet, "=" padding, no line
// breaks). It hides nothing; it keeps the file one line of plain ASCII.
class Encryptor {
public:
    // The empty text for the empty text.
    [[nodiscard]] static std::string EncryptBase64(std::string_view value);
    // The decoded bytes; the empty text for anything that is not Base64 (characters outside
    // the alphabet, misplaced padding, a length the encoding does not allow). Whitespace such
    // as a final line break is skipped.
    [[nodiscard]] static std::string DecryptBase64(std::string_view value);
};
