#pragma once

namespace engine {

// Base of everything the asset database loads from a JSON file. The database owns each loaded
// asset for as long as it lives; everything else holds plain pointers to it.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
    virtual ~Asset() = default;
};

} // namespace engine
