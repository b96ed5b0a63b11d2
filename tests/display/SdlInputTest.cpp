#include "engine/platform/sdl/SdlInput.hpp"

#include "engine/input/InputSystem.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A phone-shaped window turned on its side while the pointer stays put: the pointer keeps its
// place on the screen (y counted from the new bottom), and the next frame's trail has no
// stretch from the old coordinates.
TEST(SdlInputTest, APointerThatStaysPutKeepsItsPlaceWhenTheWindowTurns) {
    const glm::ivec2 portrait{390, 844};
    const glm::ivec2 landscape{844, 390};
    struct Case {
        const char* name;
        std::vector<SDL_Event> events; // in the portrait window
        bool touch;
        glm::vec2 before, after;
    } cases[] = {
        {"a held mouse",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)},
         false,
         {100, 644},
         {100, 190}},
        {"a mouse moved while held",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), mouseMotion(150, 300)},
         false,
         {150, 544},
         {150, 90}},
        {"a held touch", {finger(SDL_FINGERDOWN, 0.25f, 0.25f)}, true, {97.5f, 633}, {211, 292.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputSystem input;
        SdlInput sdl;
        for (const SDL_Event& e : c.events)
            sdl.handle(e, input, portrait, portrait);
        input.update();
        const auto position = [&] {
            return c.touch ? input.touchscreen().primaryTouchPosition() : input.mouse().position();
        };
        EXPECT_EQ(position(), c.before);
        sdl.resized(input, landscape, landscape);
        input.update();
        EXPECT_EQ(position(), c.after);
        const auto trail =
            c.touch ? input.touchscreen().primaryTouchTrail() : input.mouse().trail();
        ASSERT_EQ(trail.size(), 1u);
        EXPECT_EQ(trail.front(), c.after);
    }
}

// A quick flick: down, and on to the next tile, before one frame.
TEST(SdlInputTest, AFlickWithinOneFrameKeepsWhereItWentDown) {
    const glm::ivec2 window{390, 844};
    InputSystem input;
    SdlInput sdl;
    sdl.handle(mouseMotion(10, 10), input, window, window);
    input.update();
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), input, window, window);
    sdl.handle(mouseMotion(170, 200), input, window, window);
    input.update();
    EXPECT_TRUE(input.mouse().leftButton().wentDown());
    const auto trail = input.mouse().trail();
    EXPECT_EQ(std::vector<glm::vec2>(trail.begin(), trail.end()),
              (std::vector<glm::vec2>{{100, 644}, {170, 644}}));
}

} // namespace
