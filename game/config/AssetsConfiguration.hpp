#pragma once

#include "engine/render/Material.hpp"
#include "game/config/Configuration.hpp"

#include <array>
#include <memory>
#include <string>

namespace engine {
class AssetReader;
}

// The tile and hand templates and the colour of every value, in a light look and a dark one.
class AssetsConfiguration : public Configuration {
public:
    static constexpr const char* TypeName = "AssetsConfiguration";
    static constexpr std::size_t MaterialCount = 11;

    // The colours of one look: each material's tile and digit colours (NumberOld, Number1 ...
    // Number10), the background's gradient behind the board, and the hand that shows a move
    // (dark on the light background, light on the dark one).
    struct Look {
        std::array<engine::Material, MaterialCount> materials;
        glm::vec4 backgroundTop{0.99f, 0.93f, 0.86f, 1.0f};
        glm::vec4 backgroundBottom{0.93f, 0.82f, 0.86f, 1.0f};
        glm::vec4 hand{0.12f, 0.15f, 0.22f, 1.0f};
    };

    std::string HandPrefab;   // template name of the tutorial hand
    std::string NumberPrefab; // template name of the tile
    // Colors
    engine::Material NumberOld; // negative values that are not multiples of 10
    engine::Material Number1;
    engine::Material Number2;
    engine::Material Number3;
    engine::Material Number4;
    engine::Material Number5;
    engine::Material Number6;
    engine::Material Number7;
    engine::Material Number8;
    engine::Material Number9;
    engine::Material Number10; // multiples of 10, 0 included

    // The looks as read: the light one from the top level, the dark one from the "Dark" object
    // (the light one again when the asset has none). The materials above wear the shown look.
    Look Light;
    Look Dark;

    // Dresses the materials above in the light or the dark look's colours. Renderers that point
    // at them follow; copies taken before (a line's own colour) keep the old colours.
    void ShowLook(bool dark);
    [[nodiscard]] bool DarkShown() const { return m_dark; }
    [[nodiscard]] const Look& ShownLook() const { return m_dark ? Dark : Light; }

    [[nodiscard]] static AssetsConfiguration* Instance() { return s_instance.get(); }
    static void Instance(AssetsConfiguration* value) { s_instance.set(value); }

    // The material of a value, by its remainder modulo 10 (which has the value's sign), taken
    // from the shared instance whichever object is asked, so tiles, chain line and badge agree.
    [[nodiscard]] const engine::Material& GetApropirateColor(int value) const;

    static std::unique_ptr<engine::Asset> Read(engine::AssetReader& in);

private:
    bool m_dark = false;
    static inline InstanceCache<AssetsConfiguration> s_instance;
};
