#pragma once

#include "game/screens/GUIBehaviour.hpp"

#include <string>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

// The top bar during play: the score, the highest value on the board ("best tile"), how many
// tiles carry it, and a badge in that value's tile colour; where a tall screen leaves room over
// the board, the mode, its best score and the next goal (the value one above the highest);
// beside it the Undo button, shown where the game offers undo and live while a move can be
// taken back. Over the board a banner that takes no touch greets the goals after the first 10
// ("Another 10!", "You made an 11!").
class GameplayGUI : public GUIBehaviour {
public:
    // The Undo button's alpha while no move can be taken back.
    static constexpr float IdleUndoAlpha = 0.4f;
    // The banner fades in, stays and fades out, in seconds.
    static constexpr float BannerFadeIn = 0.25f;
    static constexpr float BannerStay = 1.8f;
    static constexpr float BannerFadeOut = 0.5f;

    // "You made an 11!": the tile's value with its article.
    [[nodiscard]] static std::string NewTileText(int value);

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    friend class GameplayScreenTemplate;

    void UpdatePoints();
    void ShowUndo(bool moveKept);
    void OnAnotherTen();
    void OnNewHighestTile(int value);
    // Shows the banner with the text in the colour of the value's tiles, from the start again
    // when it already shows.
    void ShowBanner(const std::string& text, int value);
    engine::Routine BannerRoutine();

    engine::Text* score = nullptr;
    engine::Text* best = nullptr;
    engine::Text* count = nullptr;
    engine::Text* goal = nullptr;
    engine::Image* backgroundBest = nullptr;
    engine::Button* undo = nullptr;
    engine::CanvasGroup* undoLook = nullptr;
    engine::Text* banner = nullptr;
    engine::CanvasGroup* bannerLook = nullptr;
    engine::RoutineHandle bannerRoutine;
};
