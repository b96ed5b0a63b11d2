/*
 * Replaces the fixture's board size unless columns is 0, whatever rows is.
 */
#include "bench/game/BenchGame.hpp"

BenchGame::BenchGame(int columns, int rows) {
    if (columns != 0)
        boardSize = {columns, rows};
}
