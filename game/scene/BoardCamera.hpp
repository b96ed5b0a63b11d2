#pragma once

#include "game/screens/ScreenFit.hpp"

#include "engine/core/Component.hpp"

#include <glm/glm.hpp>

class GameManager;
class GridController;

// Keeps the main camera framing the board in the part of the screen the layout leaves for it,
// with tiles as large as that part allows. It looks again every frame, before anything else
// updates (it sits on the first object of the scene), so a resize, a turn of the screen or a
// board of another size shows laid out on the next frame.
class BoardCamera : public engine::Component {
public:
    // The narrow view of the main camera, in degrees.
    static constexpr float FieldOfView = 5.0f;
    // The board lies at this depth once it is centred.
    static constexpr float BoardZ = -0.25f;
    // The camera stays behind the tutorial hand, which lies at z = -10.
    static constexpr float MinDistance = 11.5f;

    void Constructor(::GameManager* gameManager, ::GridController* gridController);
    // Places the camera for the current screen and board now.
    void Frame();

protected:
    void inject(const engine::Container& c) override;
    void onEnable() override;
    void onUpdate() override;

private:
    [[nodiscard]] ScreenFit::Header HeaderShown() const;

    ::GameManager* gameManager = nullptr;
    ::GridController* gridController = nullptr;
};
