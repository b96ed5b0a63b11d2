/*
 * Sends batches of icons flying across HolderPanel to a target and reports back when the last one
 * has landed. The public calls turn world or rect positions into panel positions, count the icons
 * in animsInProgress and schedule a delayed launch for each. A launch spawns the icon and tweens
 * it, either with a short hop first or, in a series, straight to the target. Landing removes the
 * icon, lowers the counter and runs the callback at zero. HolderPanel must be set before any of
 * this.
 */
#include "game/screens/Krel_GUICollection.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "game/screens/RectTransformEx.hpp"

#include <algorithm>
#include <cassert>

namespace {

constexpr float kHopHeight = 50.0f;
// Icons are tweened to this size on their way, whatever size the template gives them.
constexpr glm::vec2 kLandedSize{50.0f, 50.0f};
constexpr float kSeriesSizeTime = 0.3f;
constexpr float kSeriesMoveTime = 0.4f;
constexpr float kIconDestroyDelay = 0.01f;

// Big batches spread wider so that their icons do not hide each other.
float scatterRadius(int count) {
    // The step lies between 10 and 11 icons: ten scatter within 100 units, eleven within 150.
    return count <= 10 ? 100.0f : 150.0f;
}

} // namespace

void Krel_GUICollection::onCreate() {
    camera = engine::Camera::main(scene());
}

void Krel_GUICollection::onDestroy() {
    // The waiting calls capture this collection and are tied to no scene object, so they have to
    // be killed here or they would launch on a destroyed component.
    for (engine::TweenRef& launch : pendingLaunches)
        launch.kill();
    // The icons live on the holder panel, not under this object; they go with the collection.
    for (std::uint64_t id : flyingIcons)
        if (engine::SceneObject* icon = scene().findObject(id))
            scene().destroy(*icon);
}

glm::vec2 Krel_GUICollection::SwitchToRectTransform(const engine::RectTransform& from,
                                                    const engine::RectTransform& to) {
    return RectTransformEx::SwitchToRectTransform(from, to);
}

glm::vec2
Krel_GUICollection::GetRectTransformPositionOnHolderPanel(const engine::RectTransform& rt) const {
    assert(HolderPanel && "Krel_GUICollection::GetRectTransformPositionOnHolderPanel: set "
                          "HolderPanel first");
    return SwitchToRectTransform(rt, *HolderPanel);
}

glm::vec2 Krel_GUICollection::worldToHolderPanel(const glm::vec3& world) {
    // A collection created while its scene loads sees no enabled camera yet; the first world
    // position then takes the main camera.
    if (!camera)
        camera = engine::Camera::main(scene());
    assert(camera && "Krel_GUICollection: world positions need a main camera in the scene");
    const glm::vec3 screen = camera->worldToScreenPoint(world);
    // Moves the origin from the screen's corner to its centre. On an 800 by 600 screen, the point
    // (300, 500) becomes (-100, 200).
    return glm::vec2(screen) - engine::Canvas::screenSize(scene()) * 0.5f;
}

void Krel_GUICollection::AddPrefabOnWorldPositionWithDelay(const engine::Template& uiPrefab,
                                                           Callback callbackAction,
                                                           const glm::vec3& fromWordlPos,
                                                           const engine::RectTransform& toRT,
                                                           float delay, int uiPrefabCount) {
    // Both ends are converted now, not at launch, so an icon does not follow a source or target
    // that moves during the delay.
    AddPrefabOnScreenPositionWithDelay(
        uiPrefab, std::move(callbackAction), worldToHolderPanel(fromWordlPos),
        GetRectTransformPositionOnHolderPanel(toRT), delay, uiPrefabCount);
}

void Krel_GUICollection::AddPrefabOnRectTransformPositionWithDelay(
    const engine::Template& uiPrefab, Callback callbackAction, const engine::RectTransform& fromRT,
    const engine::RectTransform& toRT, float delay, int starsCount) {
    const glm::vec2 target = GetRectTransformPositionOnHolderPanel(toRT);
    const glm::vec2 start = GetRectTransformPositionOnHolderPanel(fromRT);
    AddPrefabOnScreenPositionWithDelay(uiPrefab, std::move(callbackAction), start, target, delay,
                                       starsCount);
}

void Krel_GUICollection::AddPrefabOnScreenPositionWithDelay(const engine::Template& uiPrefab,
                                                            Callback callbackAction,
                                                            const glm::vec2& fromScreenPos,
                                                            const glm::vec2& toScreenPos,
                                                            float delay, int uiPrefabCount) {
    // Kept for the callback, which receives it when the icons have landed. A count of zero
    // schedules nothing, so the callback is not run for it.
    PrefabCount = uiPrefabCount;
    const float radius = scatterRadius(uiPrefabCount);
    for (int i = 0; i < uiPrefabCount; ++i) {
        // Counted when scheduled rather than when launched, so the counter already includes icons
        // that are still waiting.
        ++animsInProgress;
        glm::vec2 start = fromScreenPos;
        // Drawn now, in scheduling order, so a seeded game scatters the same way every time.
        if (i > 0) {
            // The first icon starts exactly at the given point and only the others scatter. The
            // sample lies in the unit sphere, so using its x and z keeps the offset within the
            // radius: with five icons, x 0.5 and z -0.2 shift the start by (50, -20).
            const glm::vec3 p = scene().random().insideUnitSphere();
            start += radius * glm::vec2(p.x, p.z);
        }
        schedule({uiPrefab, callbackAction, start, toScreenPos}, delay,
                 &Krel_GUICollection::AddPrefabOnScreenPosition);
    }
}

void Krel_GUICollection::AddPrefabInSeriesOnWorldPositionWithDelay(
    const engine::Template& uiPrefab, Callback callbackAction, const glm::vec3& fromWordlPos,
    const engine::RectTransform& toRT, float delay, int uiPrefabCount) {
    const glm::vec2 start = worldToHolderPanel(fromWordlPos);
    const glm::vec2 target = GetRectTransformPositionOnHolderPanel(toRT);
    PrefabCount = uiPrefabCount;
    for (int i = 0; i < uiPrefabCount; ++i) {
        // Raising the counter for the whole series up front matters here: with a spacing longer
        // than a flight, the first icon lands before the second launches and would otherwise end
        // the batch early.
        ++animsInProgress;
        // Here delay is the gap between icons, not a wait before the batch: with 0.1, three icons
        // launch at 0, 0.1 and 0.2 seconds.
        schedule({uiPrefab, callbackAction, start, target}, static_cast<float>(i) * delay,
                 &Krel_GUICollection::AddSinglePrefabOnScreenPosition);
    }
}

// Handles of calls that have already fired are dropped on each new one, so the list does not grow
// with every icon launched.
void Krel_GUICollection::schedule(Flight flight, float delay, Launch launch) {
    // A free delayed call, not a routine of this component: a batch scheduled while the
    // collection's object is inactive still launches. onDestroy kills the calls still waiting.
    std::erase_if(pendingLaunches, [](const engine::TweenRef& r) { return !r.isActive(); });
    // The call owns its flight, as the caller's is gone by the time it fires. The last argument
    // selects unscaled time, so launches go on while game time stands still.
    pendingLaunches.push_back(scene().tweens().delayedCall(
        nullptr, delay, [this, flight = std::move(flight), launch] { (this->*launch)(flight); },
        true));
}

engine::RectTransform& Krel_GUICollection::spawnIcon(const Flight& flight) {
    assert(HolderPanel && "Krel_GUICollection: set HolderPanel before launching icons");
    engine::SceneObject& copy = scene().instantiate(flight.uiPrefab, &HolderPanel->object());
    auto* icon = copy.getComponent<engine::RectTransform>();
    assert(icon && "Krel_GUICollection: the icon template needs a RectTransform on its root");
    icon->setAnchoredPosition(flight.fromScreenPos);
    // Remembered by id rather than by pointer, so onDestroy can look the icon up and skip one that
    // no longer exists.
    flyingIcons.push_back(copy.id());
    return *icon;
}

void Krel_GUICollection::AddPrefabOnScreenPosition(const Flight& flight) {
    engine::RectTransform& icon = spawnIcon(flight);
    const glm::vec2 hopTop = flight.fromScreenPos + glm::vec2(0.0f, kHopHeight);
    // The flight is captured by copy because the reference belongs to the launch call, which
    // returns long before the hop ends.
    engine::tweenAnchoredPosition(icon, hopTop, StarPunchScaleAnimTime)
        .onComplete([this, &icon, flight] {
            flyToTarget(icon, flight, StarToPanelAnimTime, StarToPanelAnimTime);
        });
}

// No hop: the icon reaches its landed size after 0.3 seconds and arrives after 0.4.
void Krel_GUICollection::AddSinglePrefabOnScreenPosition(const Flight& flight) {
    flyToTarget(spawnIcon(flight), flight, kSeriesSizeTime, kSeriesMoveTime);
}

void Krel_GUICollection::flyToTarget(engine::RectTransform& icon, const Flight& flight,
                                     float sizeTime, float moveTime) {
    engine::tweenSizeDelta(icon, kLandedSize, sizeTime).setEase(engine::easeInQuart);
    // Landing hangs on the move tween alone, so a size time longer than the move time would be cut
    // short by the icon's removal.
    engine::tweenAnchoredPosition(icon, flight.toScreenPos, moveTime)
        .setEase(engine::easeInQuart)
        .onComplete([this, &icon, callback = flight.callbackAction] { land(icon, callback); });
}

void Krel_GUICollection::land(engine::RectTransform& icon, const Callback& callbackAction) {
    engine::SceneObject& object = icon.object();
    // From here the delayed call below is responsible for the icon, and onDestroy no longer
    // touches it.
    std::erase(flyingIcons, object.id());
    // The short delay lets the icon outlive the tween callback now running on it. The call
    // captures only the icon's object, so it does not depend on this collection still existing.
    scene().tweens().delayedCall(&object, kIconDestroyDelay,
                                 [&object] { object.scene().destroy(object); });
    // For a batch of three the counter goes 3, 2, 1, 0 and the callback runs once, with 3. The
    // counter spans everything scheduled on this collection, so a second batch still in flight
    // keeps it above zero.
    --animsInProgress;
    // Last, as the callback may well close the screen this collection lives on.
    if (animsInProgress == 0 && callbackAction)
        callbackAction(PrefabCount);
}
