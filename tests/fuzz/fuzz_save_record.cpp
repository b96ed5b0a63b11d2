// The record's JSON, written as the game writes it (Base64), so that mutations reach the record
// reader and the game rather than stopping at the Base64 layer.
#include "tests/fuzz/SaveFuzz.hpp"

#include "game/flow/Encryptor.hpp"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string json(reinterpret_cast<const char*>(data), size);
    playOnSaveFile(Encryptor::EncryptBase64(json));
    return 0;
}
