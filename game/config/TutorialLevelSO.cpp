/*
 * Builds a tutorial level from an asset and reports settings that do not fit together. Read takes
 * in the fields, checks the minimum length and the board's size, then has Validate clamp the start
 * cell. Only if the reader is still ok does it go on to the checks of a board level or of a text
 * page. That order matters: longestChain indexes the board with LegalStartPoint and relies on it
 * being clamped and on the board not being empty.
 */
#include "game/config/TutorialLevelSO.hpp"

#include "engine/assets/AssetReader.hpp"
#include "game/config/ConfigurationBounds.hpp"

#include <algorithm>
#include <string>

void TutorialLevelSO::Validate() {
    const glm::ivec2 size = Board.size();
    // The outer max has the last word, so the -1 that an empty board gives as upper limit becomes
    // 0. On a 5 x 6 board (7, -2) becomes (4, 0).
    LegalStartPoint.x = std::max(0, std::min(LegalStartPoint.x, size.x - 1));
    LegalStartPoint.y = std::max(0, std::min(LegalStartPoint.y, size.y - 1));
}

namespace {

using B = ConfigurationBounds;

// Prints column, then row as LegalStartPoint stores them, whereas checkTiles names a tile by row,
// then column.
std::string cellText(glm::ivec2 cell) {
    return "[" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "]";
}

std::string sizeText(glm::ivec2 size) {
    return std::to_string(size.x) + " x " + std::to_string(size.y);
}

// Handed to readArray by Read, to fill one entry of HandPathPoints.
void readHandPoint(engine::AssetReader& in, HandPathPositionAndTime& point) {
    in.read("HandDestination", point.HandDestination);
    in.read("Time", point.Time, 0.0f, B::MaxDuration);
    in.read("isTap", point.isTap);
}

// The board's tiles: a chain runs through tiles of one value of at least 1 (the win is at 10).
void checkTiles(engine::AssetReader& in, const engine::IntGrid& board) {
    const glm::ivec2 size = board.size();
    if (size.x * size.y == 0)
        return in.fail("Board", "missing or empty: a level with GenerateBoard builds it");
    if (size.x * size.y == 1)
        return in.fail("Board", "a 1 x 1 board holds no chain");
    // Stops at the first bad tile, so one faulty board gives one message. The message puts the row
    // first, while at() takes the column first.
    for (int r = 0; r < size.y; ++r)
        for (int c = 0; c < size.x; ++c)
            if (const int v = board.at(c, r); v < B::MinTileValue || v > B::MaxTutorialValue)
                return in.fail("Board[" + std::to_string(r) + "][" + std::to_string(c) + "]",
                               "expected a tile value from " + std::to_string(B::MinTileValue) +
                                   " to " + std::to_string(B::MaxTutorialValue));
}

// The longest chain the level lets a player start: a chain is no longer than its first tile's
// value, and with IsLegalStartPoint it starts on that one tile.
int longestChain(const TutorialLevelSO& level) {
    const engine::IntGrid& board = level.Board;
    const glm::ivec2 size = board.size();
    // LegalStartPoint counts rows from the bottom and the grid from the top, so the row is turned
    // over: with 6 rows, y = 0 reads grid row 5.
    if (level.IsLegalStartPoint)
        return board.at(level.LegalStartPoint.x, size.y - 1 - level.LegalStartPoint.y);
    int highest = 0;
    for (int r = 0; r < size.y; ++r)
        for (int c = 0; c < size.x; ++c)
            highest = std::max(highest, board.at(c, r));
    // A chain cannot use more tiles than the board has: a 2 x 2 board showing a 9 gives 4.
    return std::min(highest, size.x * size.y);
}

// A board level ends with a released chain of MinSelectionLength tiles, which the board must
// be able to hold. (A hand path that the board cannot show is the tutorial's to report: the
// level is played without the hand.)
void checkBoardLevel(engine::AssetReader& in, const TutorialLevelSO& level) {
    checkTiles(in, level.Board);
    // After a failed tile check the board may be empty, and longestChain would then read a cell
    // that does not exist.
    if (!in.ok())
        return;
    const int longest = longestChain(level);
    if (level.MinSelectionLength > longest)
        in.fail("MinSelectionLength",
                "expected at most " + std::to_string(longest) +
                    ": no chain on this board can be longer (a chain is no longer than its "
                    "first tile's value" +
                    (level.IsLegalStartPoint ? ", and starts on LegalStartPoint)" : ")"));
    if (level.ContinueButton)
        in.warn("ContinueButton", "shown on a level with a board; the button does not clear "
                                  "its tiles");
}

} // namespace

std::unique_ptr<engine::Asset> TutorialLevelSO::Read(engine::AssetReader& in) {
    auto level = std::make_unique<TutorialLevelSO>();
    in.read("MergeNumbers", level->MergeNumbers);
    in.read("GenerateBoard", level->GenerateBoard);
    // GenerateBoard has to be read before this, as it decides whether MinSelectionLength may be
    // left out.
    if (level->GenerateBoard)
        in.require({"MinSelectionLength"});
    in.read("MinSelectionLength", level->MinSelectionLength);
    in.read("IsLegalStartPoint", level->IsLegalStartPoint);
    in.read("LegalStartPoint", level->LegalStartPoint);
    in.readParsed("Board", level->Board);
    in.readArray("HandPathPoints", level->HandPathPoints, readHandPoint);
    in.read("ContinueButton", level->ContinueButton);
    in.read("ButtonText", level->ButtonText);
    in.read("Description", level->Description);
    // A text page may leave the minimum at 0, but any other value is held to the same limit, so a
    // 1 fails there too.
    const bool minimumNeeded = level->GenerateBoard || level->MinSelectionLength != 0;
    if (minimumNeeded && level->MinSelectionLength < MinimumSelectionLength)
        in.fail("MinSelectionLength", "expected at least 2");
    const glm::ivec2 size = level->Board.size();
    if (std::max(size.x, size.y) > B::MaxGridSize)
        in.fail("Board",
                "expected at most " + std::to_string(B::MaxGridSize) + " columns and rows");
    // Copied before Validate overwrites it; the comparison below could not notice a moved start
    // cell otherwise.
    const glm::ivec2 written = level->LegalStartPoint;
    level->Validate();
    if (level->GenerateBoard && level->IsLegalStartPoint && level->LegalStartPoint != written)
        in.warn("LegalStartPoint", cellText(written) + " lies off the " + sizeText(size) +
                                       " board; played as " + cellText(level->LegalStartPoint));
    // The level is returned even after a failure; the error itself stays with the reader.
    if (!in.ok())
        return level;
    if (level->GenerateBoard)
        checkBoardLevel(in, *level);
    else if (!level->ContinueButton)
        in.fail("ContinueButton",
                "expected true on a page of text: without the button it can never be left");
    return level;
}
