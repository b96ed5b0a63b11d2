#include "game/config/TutorialLevelSO.hpp"

#include "engine/assets/AssetReader.hpp"

#include <algorithm>

void TutorialLevelSO::Validate() {
    const glm::ivec2 size = Board.size();
    LegalStartPoint.x = std::max(0, std::min(LegalStartPoint.x, size.x - 1));
    LegalStartPoint.y = std::max(0, std::min(LegalStartPoint.y, size.y - 1));
}

namespace {

void readHandPoint(engine::AssetReader& in, HandPathPositionAndTime& point) {
    in.read("HandDestination", point.HandDestination);
    in.read("Time", point.Time);
    in.read("isTap", point.isTap);
}

} // namespace

std::unique_ptr<engine::Asset> TutorialLevelSO::Read(engine::AssetReader& in) {
    auto level = std::make_unique<TutorialLevelSO>();
    in.read("MergeNumbers", level->MergeNumbers);
    in.read("GenerateBoard", level->GenerateBoard);
    in.read("MinSelectionLength", level->MinSelectionLength);
    in.read("IsLegalStartPoint", level->IsLegalStartPoint);
    in.read("LegalStartPoint", level->LegalStartPoint);
    in.readParsed("Board", level->Board);
    in.readArray("HandPathPoints", level->HandPathPoints, readHandPoint);
    in.read("ContinueButton", level->ContinueButton);
    in.read("ButtonText", level->ButtonText);
    in.read("Description", level->Description);
    if (level->MinSelectionLength != 0 && level->MinSelectionLength < MinimumSelectionLength)
        in.fail("MinSelectionLength", "expected at least 2");
    level->Validate();
    return level;
}
