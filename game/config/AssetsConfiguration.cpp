/*
 * Loads the light and dark looks from an asset and picks the material for a tile's value. The
 * looks stay stored whole, while the named number materials hold a copy of the one shown. Lookups
 * read only those copies, so a look has no effect on tiles until ShowLook has copied it.
 */
#include "game/config/AssetsConfiguration.hpp"

#include "engine/assets/AssetReader.hpp"

#include <cassert>

namespace {

// Ties an asset key to the member it fills. Reading and showing both index the table up to
// MaterialCount, so it needs at least that many entries.
struct ColorField {
    const char* name;
    engine::Material AssetsConfiguration::*material;
};

// Indexed by remainder: 0 holds the negatives, 1 ... 9 their values, 10 the multiples of 10.
constexpr ColorField kColors[] = {
    {"NumberOld", &AssetsConfiguration::NumberOld}, {"Number1", &AssetsConfiguration::Number1},
    {"Number2", &AssetsConfiguration::Number2},     {"Number3", &AssetsConfiguration::Number3},
    {"Number4", &AssetsConfiguration::Number4},     {"Number5", &AssetsConfiguration::Number5},
    {"Number6", &AssetsConfiguration::Number6},     {"Number7", &AssetsConfiguration::Number7},
    {"Number8", &AssetsConfiguration::Number8},     {"Number9", &AssetsConfiguration::Number9},
    {"Number10", &AssetsConfiguration::Number10},
};

// A look's materials, background and hand from the reader's members; the materials are
// required.
void readLook(engine::AssetReader& in, AssetsConfiguration::Look& look) {
    in.readColor("Hand", look.hand);
    in.readObject("Background", [&](engine::AssetReader& b) {
        b.require({"top", "bottom"});
        b.readColor("top", look.backgroundTop);
        b.readColor("bottom", look.backgroundBottom);
    });
    for (std::size_t i = 0; i < AssetsConfiguration::MaterialCount; ++i) {
        engine::Material& material = look.materials[i];
        material.name = kColors[i].name;
        in.require({kColors[i].name});
        in.readObject(kColors[i].name, [&](engine::AssetReader& m) {
            m.require({"color"});
            m.readColor("color", material.color);
            m.readColor("digit", material.textColor);
            m.read("name", material.name);
        });
    }
}

// Only the last digit counts: 23 gives 3, while 20 gives 10, and so does 0.
std::size_t colorIndex(int value) {
    const int r = value % 10; // truncates toward zero: -13 % 10 == -3
    if (r < 0)
        return 0;
    return r == 0 ? 10 : static_cast<std::size_t>(r);
}

} // namespace

// Reads the shared instance, whichever object it is called on, so that instance must exist first.
const engine::Material& AssetsConfiguration::GetApropirateColor(int value) const {
    const AssetsConfiguration* shared = Instance();
    assert(shared && "AssetsConfiguration::GetApropirateColor: no AssetsConfiguration asset in "
                     "_Configuration");
    return shared->*kColors[colorIndex(value)].material;
}

std::unique_ptr<engine::Asset> AssetsConfiguration::Read(engine::AssetReader& in) {
    auto config = std::make_unique<AssetsConfiguration>();
    in.require({"HandPrefab", "NumberPrefab"});
    in.read("HandPrefab", config->HandPrefab);
    in.read("NumberPrefab", config->NumberPrefab);
    readLook(in, config->Light);
    // Copied before "Dark" is read, so the dark values are laid over the light ones; afterwards it
    // would wipe them out.
    config->Dark = config->Light;
    in.readObject("Dark", [&](engine::AssetReader& dark) { readLook(dark, config->Dark); });
    config->ShowLook(false);
    return config;
}

// Assigns into the existing members, so references from GetApropirateColor stay valid and show the
// new colours.
void AssetsConfiguration::ShowLook(bool dark) {
    m_dark = dark;
    for (std::size_t i = 0; i < MaterialCount; ++i)
        this->*kColors[i].material = ShownLook().materials[i];
}
