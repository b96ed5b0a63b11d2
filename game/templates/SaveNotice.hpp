#pragma once

#include "engine/core/Component.hpp"

#include <string>

namespace engine {
class Text;
}

// One line over the game at its start when the save file could not be read and a copy of it
// was kept (PlayerProgressHelper::Found::Unreadable or BoardDropped): the player learns why the
// game starts anew. It shows for a few seconds, fades out and removes itself; the next start
// reads the fresh record, so it shows once.
class SaveNotice : public engine::Component {
public:
    static constexpr const char* Line = "Your saved game could not be read; a copy was kept";
    static constexpr float ShownFor = 5.0f;
    static constexpr float FadeFor = 0.5f;
    // Above every screen.
    static constexpr int SortOrder = 400;

    // The text on screen now; empty when nothing is shown.
    [[nodiscard]] std::string shown() const;

protected:
    void onStart() override;

private:
    engine::Text* m_text = nullptr;
};
