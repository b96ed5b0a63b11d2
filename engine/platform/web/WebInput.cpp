/*
 * Feeds the browser's mouse, touch and key events into the engine's input devices. The constructor
 * registers static callbacks with this object as their user data; each one casts it back, updates
 * a device and reports the arrival through m_arrived. Mouse and touch points are also kept in CSS
 * pixels, so that setCanvasSize can convert them again when the canvas changes. Until its first
 * call the scale is one to one.
 */
#include "engine/platform/web/WebInput.hpp"

#include "engine/input/InputSystem.hpp"

#include <emscripten/html5.h>

#include <cctype>
#include <optional>
#include <string>
#include <utility>

namespace engine {

namespace {

// A key by the page's KeyboardEvent.code ("KeyA", "Digit1", "ArrowUp", "Escape", "F5",
// "Numpad2"), through the engine's key names ("a", "digit1", "upArrow", "escape", ...).
std::optional<Key> keyOfCode(std::string code) {
    if (code == "NumpadEnter")
        return Key::Enter;
    // rfind at position 0 tests only the start of the code. "KeyA" becomes "A" and "ArrowUp"
    // becomes "UpArrow"; "Digit1" passes through as it is.
    if (code.rfind("Key", 0) == 0)
        code.erase(0, 3);
    else if (code.rfind("Arrow", 0) == 0)
        code = code.substr(5) + "Arrow";
    // An empty code, or a bare "Key", leaves no first letter to change.
    if (code.empty())
        return std::nullopt;
    // tolower needs a value in unsigned char's range, hence the inner cast. "UpArrow" becomes
    // "upArrow", "F5" becomes "f5".
    code[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(code[0])));
    return keyFromName(code);
}

} // namespace

// Only the pointer to target is kept and the destructor uses it again, so the string must outlive
// this object.
WebInput::WebInput(const char* target, InputSystem& input, std::function<void()> arrived)
    : m_target(target), m_input(&input), m_arrived(std::move(arrived)) {
    emscripten_set_mousedown_callback(target, this, EM_TRUE, &WebInput::onMouse);
    emscripten_set_mousemove_callback(target, this, EM_TRUE, &WebInput::onMouse);
    emscripten_set_mouseup_callback(target, this, EM_TRUE, &WebInput::onMouse);
    emscripten_set_touchstart_callback(target, this, EM_TRUE, &WebInput::onTouch);
    emscripten_set_touchmove_callback(target, this, EM_TRUE, &WebInput::onTouch);
    emscripten_set_touchend_callback(target, this, EM_TRUE, &WebInput::onTouch);
    emscripten_set_touchcancel_callback(target, this, EM_TRUE, &WebInput::onTouch);
    // Keys are taken from the window, because a canvas without focus gets no key events.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                    &WebInput::onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebInput::onKey);
}

WebInput::~WebInput() {
    // A null callback removes the handler, so no later event arrives with a pointer to the
    // destroyed object.
    emscripten_set_mousedown_callback(m_target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(m_target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(m_target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchstart_callback(m_target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(m_target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(m_target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(m_target, nullptr, EM_TRUE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

void WebInput::setCanvasSize(glm::dvec2 css, glm::ivec2 pixels) {
    // At least one CSS pixel a side, so that toScreen never divides by zero.
    m_css = glm::max(css, glm::dvec2(1.0));
    m_pixels = pixels;
    // Both sizes are stored by now, as toScreen reads them.
    if (m_mouseCss)
        m_input->mouse().relocate(toScreen(m_mouseCss->x, m_mouseCss->y));
    if (m_touchCss)
        m_input->touchscreen().relocatePrimaryTouch(toScreen(m_touchCss->x, m_touchCss->y));
}

glm::vec2 WebInput::toScreen(double x, double y) const {
    // With a 400x800 CSS canvas and an 800x1600 buffer the scale is 2, and the point (100, 200)
    // becomes (200, 1600 - 400) = (200, 1200).
    const glm::dvec2 scale = glm::dvec2(m_pixels) / m_css;
    return {static_cast<float>(x * scale.x),
            static_cast<float>(static_cast<double>(m_pixels.y) - y * scale.y)};
}

int WebInput::onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    Mouse& mouse = input.m_input->mouse();
    input.m_mouseCss = glm::dvec2(static_cast<double>(e->targetX), static_cast<double>(e->targetY));
    mouse.setPosition(input.toScreen(input.m_mouseCss->x, input.m_mouseCss->y));
    // Button 0 is the main button, but a move event reports 0 too, so the type is tested as well.
    if (e->button == 0 && type == EMSCRIPTEN_EVENT_MOUSEDOWN)
        mouse.setButton(true);
    if (e->button == 0 && type == EMSCRIPTEN_EVENT_MOUSEUP)
        mouse.setButton(false);
    input.m_arrived();
    return EM_TRUE;
}

int WebInput::onKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    // A held key repeats its keydown; only the first one counts.
    if (e->repeat)
        return EM_FALSE;
    auto& input = *static_cast<WebInput*>(self);
    if (const std::optional<Key> key = keyOfCode(e->code)) {
        input.m_input->keyboard().setKey(*key, type == EMSCRIPTEN_EVENT_KEYDOWN);
        input.m_arrived();
    }
    return EM_FALSE;
}

int WebInput::onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    static_cast<WebInput*>(self)->touch(type, *e);
    return EM_TRUE;
}

void WebInput::touch(int type, const EmscriptenTouchEvent& e) {
    Touchscreen& screen = m_input->touchscreen();
    for (int i = 0; i < e.numTouches; ++i) {
        const EmscriptenTouchPoint& t = e.touches[i];
        if (!t.isChanged)
            continue;
        const glm::dvec2 css{static_cast<double>(t.targetX), static_cast<double>(t.targetY)};
        const glm::vec2 point = toScreen(css.x, css.y);
        // While finger 7 is primary, a new finger 8 matches neither branch. It stays ignored after
        // 7 lifts, since only a touch start can claim the primary place.
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !m_primaryFinger) {
            m_primaryFinger = t.identifier;
            m_touchCss = css;
            // The position goes first, so the press does not begin at the previous touch's point.
            screen.setPrimaryTouchPosition(point);
            screen.setPrimaryTouch(true);
        } else if (m_primaryFinger == t.identifier) {
            m_touchCss = css;
            screen.setPrimaryTouchPosition(point);
            if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
                m_primaryFinger.reset();
                screen.setPrimaryTouch(false);
            }
        }
    }
    m_arrived();
}

} // namespace engine
