#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Template.hpp"
#include "engine/tween/TweenManager.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

// Reward icons (copies of a small UI template such as a star) that appear at a point, hop and
// fly into a UI element, where they vanish. When the last icon in flight, over all batches,
// has landed, the callback of that icon's batch receives the icon count of the batch scheduled
// last.
//
// Every 2D position taken or returned is an anchored position in HolderPanel's space, which is
// expected to be a full-screen panel with anchored position zero on an unscaled overlay canvas
// (units are screen pixels from the screen's centre). Icons are expected to be anchored at the
// panel's centre with their pivot at their centre.
class Krel_GUICollection : public engine::Component {
public:
    using Callback = std::function<void(int)>;

    engine::RectTransform* HolderPanel = nullptr;
    // Duration of the hop.
    float StarPunchScaleAnimTime = 0.2f;
    // Duration of the flight to the target.
    float StarToPanelAnimTime = 0.8f;

    // Icons scheduled or flying, over all batches.
    [[nodiscard]] int AnimsInProgress() const { return animsInProgress; }

    // A scattered batch from a point of the world (projected with the main camera) to toRT.
    void AddPrefabOnWorldPositionWithDelay(const engine::Template& uiPrefab,
                                           Callback callbackAction, const glm::vec3& fromWordlPos,
                                           const engine::RectTransform& toRT, float delay,
                                           int uiPrefabCount);
    // A scattered batch from the centre of fromRT to toRT.
    void AddPrefabOnRectTransformPositionWithDelay(const engine::Template& uiPrefab,
                                                   Callback callbackAction,
                                                   const engine::RectTransform& fromRT,
                                                   const engine::RectTransform& toRT, float delay,
                                                   int starsCount);
    // A scattered batch: icon 0 starts at fromScreenPos, the others within 100 (up to 10 icons)
    // or 150 (more) of it. All appear together after delay seconds of unscaled time, so a
    // paused game (time scale 0) still shows them; their flights run on game time.
    void AddPrefabOnScreenPositionWithDelay(const engine::Template& uiPrefab,
                                            Callback callbackAction, const glm::vec2& fromScreenPos,
                                            const glm::vec2& toScreenPos, float delay,
                                            int uiPrefabCount);
    // A series from a point of the world to toRT: one icon every delay seconds of unscaled time
    // (the first at once), all from the same point, without hop or scatter.
    void AddPrefabInSeriesOnWorldPositionWithDelay(const engine::Template& uiPrefab,
                                                   Callback callbackAction,
                                                   const glm::vec3& fromWordlPos,
                                                   const engine::RectTransform& toRT, float delay,
                                                   int uiPrefabCount);

    [[nodiscard]] glm::vec2
    GetRectTransformPositionOnHolderPanel(const engine::RectTransform& rt) const;
    // See RectTransformEx::SwitchToRectTransform.
    [[nodiscard]] static glm::vec2 SwitchToRectTransform(const engine::RectTransform& from,
                                                         const engine::RectTransform& to);

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    // What a scheduled icon keeps until it has landed.
    struct Flight {
        engine::Template uiPrefab;
        Callback callbackAction;
        glm::vec2 fromScreenPos;
        glm::vec2 toScreenPos;
    };
    using Launch = void (Krel_GUICollection::*)(const Flight&);

    void AddPrefabOnScreenPosition(const Flight& flight);
    void AddSinglePrefabOnScreenPosition(const Flight& flight);
    void schedule(Flight flight, float delay, Launch launch);
    [[nodiscard]] engine::RectTransform& spawnIcon(const Flight& flight);
    // Size and position tweens into the target, both with quartic ease-in; lands at the end.
    void flyToTarget(engine::RectTransform& icon, const Flight& flight, float sizeTime,
                     float moveTime);
    void land(engine::RectTransform& icon, const Callback& callbackAction);
    [[nodiscard]] glm::vec2 worldToHolderPanel(const glm::vec3& world);

    engine::Camera* camera = nullptr;
    int animsInProgress = 0;
    int PrefabCount = 0;
    // Launches not yet due, and the objects of the icons in flight; the callbacks of both call
    // back into this component.
    std::vector<engine::TweenRef> pendingLaunches;
    std::vector<std::uint64_t> flyingIcons;
};
