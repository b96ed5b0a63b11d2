#pragma once

#include <cassert>
#include <cstdint>

namespace engine {

// Bit masks over the 32 object layers: bit n set means layer n takes part.
struct LayerMask {
    static constexpr std::uint32_t everything = 0xFFFFFFFFu;
    static constexpr std::uint32_t nothing = 0u;

    [[nodiscard]] static constexpr std::uint32_t of(int layer) {
        assert(layer >= 0 && layer < 32 && "engine::LayerMask::of: layers are 0 to 31");
        return 1u << layer;
    }
    [[nodiscard]] static constexpr bool contains(std::uint32_t mask, int layer) {
        return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
    }
};

} // namespace engine
