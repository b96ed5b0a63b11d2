#include "engine/tween/TweenManager.hpp"

namespace engine {

void TweenManager::update(const Time&) {}

void TweenManager::onObjectDestroyed(SceneObject&) {}

} // namespace engine
