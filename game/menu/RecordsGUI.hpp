#pragma once

#include "game/screens/GUIBehaviour.hpp"

namespace engine {
class Text;
}

// The records panel of the mode being played: its name, games played and won, best score,
// highest tile, longest chain and moves taken back, as the scene's RecordKeeper holds them when
// the panel starts. Its close button is bound to the scene's GameMenu by the template.
class RecordsGUI : public GUIBehaviour {
protected:
    void onStart() override;

private:
    friend class RecordsScreenTemplate;

    engine::Text* mode = nullptr;
    engine::Text* played = nullptr;
    engine::Text* won = nullptr;
    engine::Text* bestScore = nullptr;
    engine::Text* highestTile = nullptr;
    engine::Text* longestChain = nullptr;
    engine::Text* undos = nullptr;
};
