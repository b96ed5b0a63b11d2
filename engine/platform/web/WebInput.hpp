#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <optional>

struct EmscriptenKeyboardEvent;
struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;

namespace engine {

class InputSystem;

// Turns the canvas's touch and mouse events, and the page's keys, into the engine's device
// state. The page reports
// CSS pixels from the canvas's top left; the devices want the drawing buffer's pixels from the
// bottom left, so points are scaled by the canvas's pixel ratio and y is flipped, here and
// nowhere else. The first finger down is the primary touch until it lifts; the page's own
// handling of the events (scrolling, zooming, the mouse events a browser makes from touches)
// is turned off; keys keep theirs (the browser's shortcuts still work). Every event that reaches
// the devices is told to the owner at once (a sleeping frame loop must wake).
class WebInput {
public:
    // Listens to the element's events (a CSS selector such as "#canvas") until destroyed;
    // calls arrived after each event that reached the devices.
    WebInput(const char* target, InputSystem& input, std::function<void()> arrived);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // The canvas's size in CSS pixels and in drawing-buffer pixels. The mouse and the primary
    // touch keep their place on the page and move to where that place now is in the drawing
    // buffer, with no way from the old point (as on the desktop when the window changes size).
    void setCanvasSize(glm::dvec2 css, glm::ivec2 pixels);

private:
    static int onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static int onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static int onKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    void touch(int type, const EmscriptenTouchEvent& event);
    [[nodiscard]] glm::vec2 toScreen(double x, double y) const;

    const char* m_target;
    InputSystem* m_input;
    glm::dvec2 m_css{1.0};
    glm::ivec2 m_pixels{1};
    std::optional<long> m_primaryFinger;
    // The last points of the mouse and the primary touch, in CSS pixels.
    std::optional<glm::dvec2> m_mouseCss;
    std::optional<glm::dvec2> m_touchCss;
    std::function<void()> m_arrived;
};

} // namespace engine
