/*
 * Turns game results into JSON: one object per game as it is added, and one for the whole run.
 * Adding a game also stores it, and the summary walks the stored games to total, average and count
 * them, so it covers just the games added before it is asked for. Figures of the run itself, such
 * as its times and board size, come from the caller.
 */
#include "game/driver/AutoplayReport.hpp"

#include "game/board/GridController.hpp"
#include "game/driver/CellBound.hpp"

#include <algorithm>
#include <map>

namespace {

using Json = nlohmann::ordered_json;

// The median of a list, or null for none.
Json median(std::vector<int> values) {
    // An even count takes the mean of the middle two: 4, 10, 6, 8 sorts to 4, 6, 8, 10 and gives
    // 7.0. An odd count gives the middle value as a whole number.
    if (values.empty())
        return Json();
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? Json(values[mid]) : Json((values[mid - 1] + values[mid]) / 2.0);
}

// Gives 0 when there are no games or no time has passed, which keeps infinities and NaN out of the
// JSON.
double rate(double count, double over) {
    return over > 0.0 ? count / over : 0.0;
}

} // namespace

Json AutoplayReport::add(const AutoplayBot::GameResult& game) {
    m_games.push_back(game);
    Json reached = Json::object();
    // The map runs in numeric order and the ordered JSON keeps insertion order, so "2" comes
    // before "10", which sorting the keys as text would reverse.
    for (const auto& [value, move] : game.firstReached)
        reached[std::to_string(value)] = move;
    Json j;
    // The game is already stored at this point, so numbering starts at 1.
    j["game"] = m_games.size();
    j["moves"] = game.moves;
    j["points"] = game.points;
    j["best"] = game.best;
    j["firstReached"] = std::move(reached);
    j["won"] = game.won;
    j["lost"] = game.lost;
    j["stuck"] = game.stuck;
    j["unfinished"] = game.unfinished;
    return j;
}

Json AutoplayReport::summary(const Run& run) const {
    long long moves = 0;
    long long points = 0;
    int best = 0;
    int wins = 0;
    int losses = 0;
    int stuck = 0;
    int unfinished = 0;
    std::vector<int> lengths;
    std::vector<int> toWin;
    std::map<int, int> bestTiles;
    for (const AutoplayBot::GameResult& game : m_games) {
        moves += game.moves;
        points += game.points;
        best = std::max(best, game.best);
        wins += game.won ? 1 : 0;
        losses += game.lost ? 1 : 0;
        stuck += game.stuck ? 1 : 0;
        unfinished += game.unfinished ? 1 : 0;
        lengths.push_back(game.moves);
        // Counts the moves up to the win, not the game's length: a game won after 180 moves and
        // played on to 400 adds 180 here and 400 to the lengths.
        if (const auto win = game.firstReached.find(GridController::WinningValue);
            game.won && win != game.firstReached.end())
            toWin.push_back(win->second);
        ++bestTiles[game.best];
    }
    Json histogram = Json::object();
    for (const auto& [value, count] : bestTiles)
        histogram[std::to_string(value)] = count;
    const auto games = static_cast<double>(m_games.size());
    // The range excludes its upper end, so {1, 6} deals values up to 5.
    const int highestNew = run.range.y - 1;

    Json j;
    j["summary"] = true;
    j["bot"] = run.bot;
    j["mode"] = run.mode;
    j["board"] = Json::array({run.board.x, run.board.y});
    j["range"] = Json::array({run.range.x, highestNew});
    // The bound is defined only for new tiles of at least 1; for a lower range the member is null.
    j["cellBound"] = highestNew >= 1
                         ? Json(CellBound::cellsFor(GridController::WinningValue, highestNew))
                         : Json();
    j["phonePitch"] = run.phonePitch;
    j["games"] = m_games.size();
    j["wins"] = wins;
    j["winRate"] = rate(wins, games);
    j["losses"] = losses;
    j["stuck"] = stuck;
    j["unfinished"] = unfinished;
    j["moves"] = moves;
    j["meanMoves"] = rate(static_cast<double>(moves), games);
    j["medianMoves"] = median(lengths);
    j["medianMovesToWin"] = median(toWin);
    j["meanPoints"] = rate(static_cast<double>(points), games);
    j["bestValue"] = best;
    j["bestTileCounts"] = std::move(histogram);
    j["gameSeconds"] = run.gameSeconds;
    j["frames"] = run.frames;
    j["wallSeconds"] = run.wallSeconds;
    j["movesPerSecond"] = rate(static_cast<double>(moves), run.wallSeconds);
    j["framesPerSecond"] = rate(static_cast<double>(run.frames), run.wallSeconds);
    return j;
}
