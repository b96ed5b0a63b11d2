#pragma once

#include <string>

namespace engine {

// Base of everything the asset database loads from a JSON file. The database owns each loaded
// asset for as long as it lives; everything else holds plain pointers to it.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
    virtual ~Asset() = default;

    // Where the database found it, below its root and without ".json" ("TutorialLevels/Chain"),
    // so tools can name an asset; empty for an asset made in code.
    [[nodiscard]] const std::string& assetPath() const { return m_assetPath; }

private:
    friend class AssetDatabase;
    std::string m_assetPath;
};

} // namespace engine
