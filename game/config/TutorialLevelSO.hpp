#pragma once

#include "engine/assets/Asset.hpp"
#include "engine/assets/IntGrid.hpp"
#include "engine/bus/BusArg.hpp"
#include "game/config/HandPathPositionAndTime.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetReader;
}

// One tutorial level: a scripted board with the move the hand shows and the rules of the move,
// or (without GenerateBoard) a page of text with a continue button.
class TutorialLevelSO : public engine::Asset {
public:
    static constexpr const char* TypeName = "TutorialLevelSO";
    static constexpr int MinimumSelectionLength = 2;

    bool MergeNumbers = false;  // a resolved chain raises its last tile; else it leaves too
    bool GenerateBoard = false; // build Board and run the hand; else a text page
    int MinSelectionLength = 0; // shorter released chains end nothing
    bool IsLegalStartPoint = false;
    glm::ivec2 LegalStartPoint{0}; // the one start cell: column from the left, row from the bottom
    engine::IntGrid Board;         // rows from the top, as the designer lays them out
    std::vector<HandPathPositionAndTime> HandPathPoints;
    // GUI
    bool ContinueButton = false;
    std::string ButtonText = "NEXT";
    std::string Description;

    // Keeps LegalStartPoint on the board: each coordinate clamped to [0, size - 1], (0, 0) for
    // an empty board. The row is clamped by the row count only, without turning it upside down.
    void Validate();

    // Reads a level and validates it.
    static std::unique_ptr<engine::Asset> Read(engine::AssetReader& in);
};

// Bus payloads are recorded by name (the automation driver's event log): a level by its asset
// path, none as null.
inline engine::BusArg toBusArg(const TutorialLevelSO* level) {
    return level ? engine::BusArg(level->assetPath()) : engine::BusArg(nullptr);
}
