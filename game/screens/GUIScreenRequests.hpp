#pragma once

#include "game/flow/ScreenRequests.hpp"

class GUIManager;

// The flow's and the board's requests for screens, answered by the scene's screen manager.
class GUIScreenRequests final : public ScreenRequests {
public:
    explicit GUIScreenRequests(GUIManager& manager) : m_manager(manager) {}

    void Open(GUIScreenType type) override;
    void OpenLose(int points) override;
    void Remove(GUIScreenType type) override;
    [[nodiscard]] bool IsOpen(GUIScreenType type) const override;

private:
    GUIManager& m_manager;
};
