#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class RectTransform;
}

// Fits its panel's anchors to the screen's safe area (clear of notches and system bars) when it
// starts and again every frame, so a turned or resized screen moves it too; offsets stay as
// the template set them.
class Krel_SafeAreaPanel : public engine::Component {
protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void ApplySafeArea();

    engine::RectTransform* _rectTransform = nullptr;
};
