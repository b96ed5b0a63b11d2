// The whole game started on a damaged data folder (DataFolderLayout): save file, preferences,
// their temporary files and kept copies as files of any bytes, folders, FIFOs, oversized files
// and links to a file outside. The game must start, play a second and quit without a hang, and
// the file behind the links must keep its text.
#include "tests/fuzz/DataFolderLayout.hpp"
#include "tests/fuzz/FuzzFolder.hpp"
#include "tests/fuzz/FuzzGame.hpp"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzFolder root("folder");
    root.clear();
    const std::filesystem::path folder = root.path() / "data";
    std::filesystem::create_directories(folder);
    const DataFolderLayout layout(folder, root.path() / "victim");
    layout.write(std::string_view(reinterpret_cast<const char*>(data), size));
    {
        const auto game = makeFuzzGame(folder.string(), 30);
        if (!game->loaded())
            std::abort();
        game->frames(30);
        game->quit();
    }
    if (!layout.victimUntouched())
        std::abort();
    return 0;
}
