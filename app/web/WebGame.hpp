#pragma once

#include "app/RenderedScene.hpp"

#include "game/driver/DriverProtocol.hpp"
#include "game/driver/DriverQueries.hpp"
#include "game/driver/GameRecorder.hpp"
#include "game/driver/GameView.hpp"

#include "engine/platform/web/WebPlatform.hpp"
#include "engine/platform/web/WebStorage.hpp"
#include "engine/render/FrameLoop.hpp"
#include "engine/time/Clock.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The game in a browser page. start() reads the data folder from IndexedDB and then opens the
// main scene on the page's canvas, with the browser driving its frames. While it runs,
// request() answers the driver's read-only commands (state, events, log, moves_exist,
// cell_point, button_point) with points in the page's CSS pixels from the top left, so a test
// can find the tiles and touch them as a finger would.
class WebGame {
public:
    explicit WebGame(std::string assetsFolder);
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // Returns at once; the game starts once its data has loaded. It must outlive the page.
    void start();
    // Another tab takes the game: it quits (it saves) as when the page is left.
    void stop();
    // One reply line to one request line; an error reply until the game has started.
    [[nodiscard]] std::string request(std::string_view line);

private:
    // The running game: the page's canvas and the scene on it.
    struct Running {
        std::unique_ptr<engine::WebPlatform> platform;
        std::unique_ptr<RenderedScene> rendered;
        std::optional<GameRecorder> recorder;
        std::optional<GameView> view;
        std::optional<DriverQueries> queries;
        DriverProtocol protocol;
        engine::RealClock clock;
        std::optional<engine::FrameLoop> loop;
    };

    void begin();
    [[nodiscard]] glm::vec2 toCss(glm::vec2 screen) const;

    std::string m_assetsFolder;
    engine::WebStorage m_storage;
    std::unique_ptr<Running> m_running;
};

} // namespace app
