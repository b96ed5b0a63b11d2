// The save file as it lies on disk: Base64 of the record's JSON, read when the game starts, the
// record loaded into the game and a few frames played on it.
#include "tests/fuzz/SaveFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    playOnSaveFile(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
