#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class RectTransform;
}

// Fits its panel's anchors to the screen's safe area (clear of notches and system bars) once,
// when it starts; offsets stay as the template set them.
class Krel_SafeAreaPanel : public engine::Component {
protected:
    void onCreate() override;
    void onStart() override;

private:
    void ApplySafeArea();

    engine::RectTransform* _rectTransform = nullptr;
};
