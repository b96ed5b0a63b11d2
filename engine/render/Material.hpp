#pragma once

#include <glm/glm.hpp>

#include <string>

namespace engine {

// A look shared by many renderers: they point at one material, so its main colour is the colour
// of everything drawn with it.
struct Material {
    glm::vec4 color{1.0f};
    std::string name;
};

} // namespace engine
