#pragma once

#include "game/screens/ScreenFit.hpp"

#include "engine/core/Component.hpp"

#include <optional>

// Lays a screen out for the current screen shape: once when asked, and again in any frame in
// which the fit has changed (a resize, a turn, a new safe area), so no element keeps the place
// or scale of an earlier screen.
class ScreenArranger : public engine::Component {
public:
    using Arrange = void (*)(engine::SceneObject& root, const ScreenFit& fit);

    // Builders set both before the first Apply.
    Arrange arrange = nullptr;
    ScreenFit::Header header = ScreenFit::Header::Bar;

    void Apply();

protected:
    void onUpdate() override;

private:
    std::optional<ScreenFit> m_applied;
};
