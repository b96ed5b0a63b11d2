/*
 * Prepares the data folder, bounds the haptic record and supplies a default safe area.
 */
#include "engine/platform/HeadlessPlatform.hpp"

#include "engine/platform/DataFolder.hpp"

namespace engine {

namespace {

// Makes the folder before the preferences look into it.
std::string prepared(std::string folder) {
    ensureFolder(folder);
    return folder;
}

} // namespace

// The folder member is declared before the preferences, so it is initialised first and they load
// from a folder already prepared.
HeadlessPlatform::HeadlessPlatform(std::string dataFolder)
    : m_dataFolder(prepared(std::move(dataFolder))), m_preferences(m_dataFolder) {}

void HeadlessPlatform::haptic(HapticImpulse impulse) {
    if (m_haptics.size() == kMaxHaptics)
        m_haptics.pop_front();
    m_haptics.push_back(impulse);
}

ScreenRect HeadlessPlatform::safeArea() const {
    return m_safeArea.value_or(
        ScreenRect{0.0f, 0.0f, float(m_screenSize.x), float(m_screenSize.y)});
}

} // namespace engine
