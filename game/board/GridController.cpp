#include "game/board/GridController.hpp"

#include "game/audio/SoundPlayer.hpp"
#include "game/board/Number.hpp"
#include "game/board/NumberFactory.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/config/TutorialLevelSO.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/ScreenRequests.hpp"
#include "game/rules/Generator.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <cassert>
#include <string>
#include <utility>

namespace {

// New tiles start this far above their cell and drop in.
constexpr glm::vec3 kDropHeight{0.0f, 20.0f, 0.0f};
// Columns land one after another rather than all at once.
constexpr double kColumnWait = 0.15;
constexpr double kRestartLeadIn = 0.5;
constexpr double kRestartTileWait = 0.05;
constexpr double kRestartLeadOut = 1.0;
// A new board with no move is dealt again, at most this many times in all.
constexpr int kMaxDeals = 100;

const GameplayConfiguration& gameplay() {
    return *GameplayConfiguration::Instance();
}

// The game's own seeded generator, as the rules draw new tiles from it.
class GameGenerator final : public Generator {
public:
    explicit GameGenerator(engine::Random& random) : m_random(random) {}
    [[nodiscard]] int range(int low, int high) override { return m_random.range(low, high); }

private:
    engine::Random& m_random;
};

} // namespace

void GridController::Constructor(::GameManager* gameManager, NumberFactory* numberFactory,
                                 ScreenRequests* screens) {
    this->gameManager = gameManager;
    this->numberFactory = numberFactory;
    this->screens = screens;
}

void GridController::inject(const engine::Container& c) {
    Constructor(&c.get<::GameManager>(), &c.get<NumberFactory>(), &c.get<ScreenRequests>());
}

void GridController::onEnable() {
    auto& bus = scene().bus();
    bus.addListener(Message::BuildNewLevel, this, &GridController::GenerteGrid);
    bus.addListener(Message::SetNormalColors, this, &GridController::SetNormalColors);
    bus.addListener(Message::IncreaseNumber, this, &GridController::BestNumberSearch);
}

void GridController::onDisable() {
    auto& bus = scene().bus();
    bus.removeListener(Message::BuildNewLevel, this, &GridController::GenerteGrid);
    bus.removeListener(Message::SetNormalColors, this, &GridController::SetNormalColors);
    bus.removeListener(Message::IncreaseNumber, this, &GridController::BestNumberSearch);
}

glm::ivec2 GridController::BoardSize() const {
    const auto tutorial = gameManager->TutorialLevel();
    return tutorial.isTutorial ? tutorial.level->Board.size() : gameManager->Mode().GridSize;
}

std::vector<GridSave> GridController::BoardToSave() const {
    return GridSave::PreSerialize(m_numbers);
}

glm::ivec2 GridController::Cells() const {
    if (m_numbers.width() > 0 && m_numbers.height() > 0)
        return {m_numbers.width(), m_numbers.height()};
    return BoardSize();
}

// ---- building -------------------------------------------------------------------------------

void GridController::GenerteGrid(bool restoreGrid) {
    scene().bus().broadcast(Message::LockInput, true);
    transform().setPosition(glm::vec3(0.0f));

    const auto tutorial = gameManager->TutorialLevel();
    if (!tutorial.isTutorial)
        screens->Remove(GUIScreenType::Tutorial);
    const glm::ivec2 size = BoardSize();
    m_numbers = Array2D<Number*>(size.x, size.y, nullptr);
    m_positions = Array2D<glm::vec3>(size.x, size.y);

    if (tutorial.isTutorial && !tutorial.level->GenerateBoard) {
        scene().bus().broadcast(Message::LockInput, false);
        return;
    }

    const bool restoreWanted = restoreGrid && !tutorial.isTutorial;
    restoreGrid = restoreWanted && StoredGridFits(size);
    // The score and the level belonged to the board that does not fit: they go with it.
    if (restoreWanted && !restoreGrid)
        gameManager->ClearSaveData();
    const Board dealt = DealtValues(size, restoreGrid);
    bool emptyCells = false;
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            const float z = transform().position().z;
            m_positions(x, y) = glm::vec3(x, y, z);
            const std::optional<int> value = dealt.tile({x, y});
            if (!value) {
                emptyCells = true;
                continue;
            }
            PlaceNewNumber(x, y, m_positions(x, y), *value)->object().setActive(false);
        }

    const glm::vec3 centre = CalculateCentroid();
    transform().setPosition(glm::vec3(0.0f) - centre);
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            m_positions(x, y) -= centre;

    // A restored board with empty cells settles as after a move. A board of normal play with no
    // move left (a restored one, or the last of the deals) is lost as after a move. Both keep input
    // locked until their end checks.
    AfterDropIn after = AfterDropIn::Unlock;
    if (emptyCells)
        after = AfterDropIn::FallAndRefill;
    else if (!tutorial.isTutorial && !CheckMovesExists())
        after = AfterDropIn::EndChecks;
    startRoutine(MoveNewNumbersDown(after));
    if (after == AfterDropIn::Unlock)
        scene().bus().broadcast(Message::LockInput, false);
    if (!tutorial.isTutorial)
        screens->Open(GUIScreenType::Gameplay);
    BestNumberSearch();
}

bool GridController::StoredGridFits(glm::ivec2 size) const {
    const auto& grid = gameManager->Progress.Grid;
    // The column count is tested first. A grid that is empty or has one column of the wrong height
    // fails as a whole, so a new board is dealt rather than part of the old one.
    const bool fits = static_cast<int>(grid.size()) == size.x &&
                      std::all_of(grid.begin(), grid.end(), [&](const auto& column) {
                          return static_cast<int>(column.RowInt.size()) == size.y;
                      });
    if (!fits)
        engine::Log::debug("Stored board does not fit the board size " + std::to_string(size.x) +
                           "x" + std::to_string(size.y) + "; dealing a new board");
    return fits;
}

Board GridController::DealtValues(glm::ivec2 size, bool restoreGrid) const {
    Board board(size.x, size.y);
    const auto tutorial = gameManager->TutorialLevel();
    if (!tutorial.isTutorial && !restoreGrid) {
        GameGenerator generator(scene().random());
        // About one deal in 440 of Classic has no move: it is dealt again. A range that no board
        // can chain is dealt a bounded number of times and then lost as it lies.
        const glm::ivec2 range = gameManager->Mode().RandRange;
        MoveSearch search;
        for (int deal = 0; deal < kMaxDeals && (deal == 0 || !search.Exists(board)); ++deal) {
            board = Board(size.x, size.y);
            board.refill(generator, range);
        }
        return board;
    }
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            // The designer writes the board's rows from the top; the board counts them from the
            // bottom. A board stored in the middle of a move holds its emptied cells as 0.
            if (tutorial.isTutorial)
                board.set({x, y}, tutorial.level->Board.at(x, size.y - 1 - y));
            else if (const int stored = gameManager->Progress.Grid[static_cast<std::size_t>(x)]
                                            .RowInt[static_cast<std::size_t>(y)];
                     stored >= 1)
                board.set({x, y}, stored);
        }
    return board;
}

Number* GridController::PlaceNewNumber(int x, int y, const glm::vec3& position, int value) {
    Number* tile = numberFactory->create(position, &transform(), value);
    m_numbers(x, y) = tile;
    tile->Position = {x, y};
    // The board lies centred on the origin once built: a tile's trail keeps to its cells, so
    // tiles dropping in from above, or tumbling away, streak only over the board.
    const glm::vec2 half = glm::vec2(BoardSize()) * 0.5f;
    tile->trailRenderer->setBounds(-half, half);
    return tile;
}

glm::vec3 GridController::CalculateCentroid() const {
    // The middle of the cells' rectangle, not of the tiles: a restored board may leave an edge
    // row empty. Cells lie one unit apart from the origin; the z sets the board at z = -0.25.
    return {(m_positions.width() - 1) * 0.5f, (m_positions.height() - 1) * 0.5f, 0.25f};
}

engine::Routine GridController::MoveNewNumbersDown(AfterDropIn after) {
    const glm::ivec2 size = BoardSize();
    m_droppingIn = true;
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            Number* tile = m_numbers.contains(x, y) ? m_numbers(x, y) : nullptr;
            if (!tile)
                continue;
            tile->object().setActive(true);
            tile->transform().translate(kDropHeight);
            scene()
                .tweens()
                .moveTo(tile->object(), m_positions(x, y), gameplay().NewNumbersFallDownTime)
                .setCurve(gameplay().NewNumbersFallDown);
        }
        co_await engine::seconds(kColumnWait);
    }
    m_droppingIn = false;
    switch (after) {
    case AfterDropIn::Unlock:
        scene().bus().broadcast(Message::LockInput, false);
        break;
    case AfterDropIn::FallAndRefill:
        // The last column lands before the tiles above the gaps start to fall.
        co_await engine::seconds(gameplay().NewNumbersFallDownTime);
        co_await MoveNumbersDown();
        co_await FillEmptyFields();
        break;
    case AfterDropIn::EndChecks:
        co_await EndChecks();
        break;
    }
    co_await engine::nextFrame();
}

// ---- best value, colours, restart ------------------------------------------------------------

void GridController::BestNumberSearch() {
    // Two passes, since the maximum must be known before its tiles can be counted. Tiles 3, 5 and
    // 5 give {5, 2}; an empty board gives {0, 0}.
    const int best = MaxValueOnBoard();
    int count = 0;
    for (int x = 0; x < m_numbers.width(); ++x)
        for (int y = 0; y < m_numbers.height(); ++y)
            if (const Number* n = m_numbers(x, y); n && n->Value() == best)
                ++count;
    m_bestNumber = {best, count};
    // Sent after the store, so a listener that reads the best number gets the new one.
    scene().bus().broadcast(Message::UpdatePoints);
}

int GridController::MaxValueOnBoard() const {
    int best = 0;
    for (int x = 0; x < m_numbers.width(); ++x)
        for (int y = 0; y < m_numbers.height(); ++y)
            if (const Number* n = m_numbers(x, y))
                best = std::max(best, n->Value());
    return best;
}

void GridController::SetNormalColors() {
    for (int x = 0; x < m_numbers.width(); ++x)
        for (int y = 0; y < m_numbers.height(); ++y)
            if (Number* n = m_numbers(x, y))
                n->UnSelectNumber();
}

engine::RoutineHandle GridController::RestartLevel(std::function<void()> beforeNextLevel) {
    return startRoutine(RestartRoutine(std::move(beforeNextLevel)));
}

engine::Routine GridController::RestartRoutine(std::function<void()> beforeNextLevel) {
    m_restarting = true;
    scene().bus().broadcast(Message::LockInput, true);
    co_await engine::seconds(kRestartLeadIn);
    for (int x = 0; x < m_numbers.width(); ++x)
        for (int y = 0; y < m_numbers.height(); ++y) {
            Number* tile = m_numbers(x, y);
            if (!tile)
                continue;
            tile->DestroyGridObject();
            m_numbers(x, y) = nullptr;
            co_await engine::seconds(kRestartTileWait);
        }
    co_await engine::seconds(kRestartLeadOut);
    m_restarting = false;
    if (beforeNextLevel)
        beforeNextLevel();
    gameManager->ClearSaveData();
    gameManager->StartLevel();
    scene().bus().broadcast(Message::LockInput, false);
}

// ---- fall and refill -------------------------------------------------------------------------

engine::RoutineHandle GridController::MoveNumbersDown() {
    return startRoutine(FallRoutine());
}

engine::Routine GridController::FallRoutine() {
    scene().bus().broadcast(Message::LockInput, true);
    Board board = Values();
    for (const Board::Fall& fall : board.fall()) {
        Number* tile = m_numbers(fall.x, fall.from);
        m_numbers(fall.x, fall.to) = tile;
        m_numbers(fall.x, fall.from) = nullptr;
        tile->Position = {fall.x, fall.to};
        scene()
            .tweens()
            .moveTo(tile->object(), m_positions(fall.x, fall.to), gameplay().NumbersFallDownTime)
            .setCurve(gameplay().NumbersFallDown);
    }
    // The tiles are still falling when the refill starts; nothing waits for their tweens.
    co_await engine::nextFrame();
}

engine::RoutineHandle GridController::FillEmptyFields() {
    return startRoutine(RefillRoutine());
}

engine::Routine GridController::RefillRoutine() {
    if (gameManager->TutorialLevel().isTutorial) {
        PlayerProgress& progress = gameManager->Progress;
        progress.tutorialLevel += 1;
        progress.Grid.clear();
        progress.SaveExists = false;
        RestartLevel();
        co_return;
    }

    const GameplayConfiguration& config = gameplay();
    GameGenerator generator(scene().random());
    for (int x = 0; x < m_numbers.width(); ++x) {
        // Read again for every column: the columns are filled one after another.
        Board board = Values();
        const std::vector<Board::Cell> filled =
            board.refillColumn(x, generator, gameManager->Mode().RandRange);
        for (const Board::Cell cell : filled) {
            const glm::vec3& rest = m_positions(cell.x, cell.y);
            Number* tile = PlaceNewNumber(cell.x, cell.y, rest + kDropHeight, board.value(cell));
            engine::TweenRef drop = scene()
                                        .tweens()
                                        .moveTo(tile->object(), rest, config.NewNumbersFallDownTime)
                                        .setCurve(config.NewNumbersFallDown);
            // One landing sound a column, when its lowest new tile comes to rest.
            if (cell == filled.front())
                drop.onComplete([this] { SoundPlayer::PlayIn(scene(), Sound::Land); });
        }
        if (!filled.empty())
            co_await engine::seconds(kColumnWait);
    }

    // New tiles may bring more of the best value, or a higher one.
    BestNumberSearch();
    co_await EndChecks();
}

engine::Routine GridController::EndChecks() {
    WinCheck();
    if (!CheckMovesExists()) {
        // Let the last new tiles land before the lose screen covers them.
        co_await engine::seconds(2.0 * gameplay().NewNumbersFallDownTime);
        // One result screen at a time: a move that both won and lost shows the lose screen once
        // the win screen is closed. The move is not over until then, so no press is taken.
        while (screens->IsOpen(GUIScreenType::GameoverWin))
            co_await engine::nextFrame();
        scene().bus().broadcast(Message::Fail);
        scene().bus().broadcast(Message::SaveProgress);
        co_return;
    }
    scene().bus().broadcast(Message::LockInput, false);
    scene().bus().broadcast(Message::SaveProgress);
}

// ---- move search and win test ----------------------------------------------------------------

const glm::vec3& GridController::RestingPosition(const Number* number) const {
    // Where the tile belongs, not where it is drawn: during a fall the two differ. The tile must
    // be non-null and its Position on the board.
    return m_positions(number->Position.x, number->Position.y);
}

bool GridController::TilesMoving() const {
    const engine::TweenManager& tweens = scene().tweens();
    for (int x = 0; x < m_numbers.width(); ++x)
        for (int y = 0; y < m_numbers.height(); ++y)
            if (const Number* tile = m_numbers(x, y);
                tile && tweens.activeCount(tile->object()) != 0)
                return true;
    return false;
}

Board GridController::Values() const {
    Board board(m_numbers.width(), m_numbers.height());
    for (int x = 0; x < m_numbers.width(); ++x)
        for (int y = 0; y < m_numbers.height(); ++y)
            if (const Number* tile = m_numbers(x, y))
                board.set({x, y}, tile->Value());
    return board;
}

bool GridController::CheckMovesExists() {
    const MoveSearch::Answer answer = m_moveSearch.Search(Values());
    if (answer == MoveSearch::Answer::Undecided)
        engine::Log::debug(
            "The move search gave up on a board of " + std::to_string(m_numbers.width()) + " x " +
            std::to_string(m_numbers.height()) + " (its budget of " +
            std::to_string(MoveSearch::Budget) + " spent); play goes on as if a move were left");
    return answer != MoveSearch::Answer::No;
}

void GridController::WinCheck() {
    const PlayerProgress& progress = gameManager->Progress;
    // The win screen comes once per save file; after it, each game's first 10 (the game has
    // counted no win yet) is a goal of its own.
    if (progress.Winned && progress.Level > 0)
        return;
    for (int x = 0; x < m_numbers.width(); ++x)
        for (int y = 0; y < m_numbers.height(); ++y)
            if (const Number* n = m_numbers(x, y); n && n->Value() == WinningValue) {
                scene().bus().broadcast(progress.Winned ? Message::AnotherTen : Message::Win);
                return;
            }
}

void GridController::DebugShowList(const std::vector<Number*>& values) {
    assert(!values.empty() && "GridController::DebugShowList: give at least one tile");
    std::string text;
    std::vector<glm::vec3> points;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const glm::ivec2 p = values[i]->Position;
        const std::string cell = "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
        // Tiles at (0, 0) and (1, 0), the first with value 5, log as [5] | ((0, 0)) -> ((1, 0)).
        text += "(" + cell + (i + 1 < values.size() ? ") -> " : ")");
        points.push_back(RestingPosition(values[i]));
    }
    if (LineRenderer) {
        LineRenderer->setPositions(points);
        LineRenderer->setEnabled(true);
    }
    engine::Log::debug("[" + std::to_string(values.front()->Value()) + "] | " + text);
}
