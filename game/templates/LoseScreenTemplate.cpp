/*
 * Builds the lose screen in one pass: screen parts on the root, then the shared result card, whose
 * texts and button are handed to FailGUI.
 */
#include "game/templates/LoseScreenTemplate.hpp"

#include "game/screens/FailGUI.hpp"
#include "game/screens/ScreenArranger.hpp"
#include "game/templates/ScreenLayout.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"

namespace {

constexpr glm::vec4 kRestartCoral{0.95f, 0.47f, 0.42f, 1.0f};

} // namespace

void LoseScreenTemplate::Build(engine::SceneObject& root) {
    using L = ScreenLayout;
    L::screen(root, GUIScreenType::GameoverLose, SortOrder);
    auto& gui = root.addComponent<FailGUI>();
    auto& arranger = root.addComponent<ScreenArranger>();
    arranger.arrange = &L::arrangeResult;

    const L::ResultCard result = L::resultCard(root, "No more moves", "Restart", kRestartCoral);
    gui.score = result.score;
    gui.best = result.best;
    gui.button = result.button;
    gui.button->onClick().addListener(&gui, &FailGUI::RestartGame);
    // Applied last, because arrangeResult looks up the child "Card" and uses it at once, so
    // resultCard must have run.
    arranger.Apply();
}
