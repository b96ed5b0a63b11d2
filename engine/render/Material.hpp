#pragma once

#include <glm/glm.hpp>

#include <string>

namespace engine {

// Surface description shared by renderers. Assets own their materials for the whole run and
// renderers point at them; a renderer that needs its own colour takes a copy
// (Renderer::material()), so changing it never recolours the others.
struct Material {
    glm::vec4 color{1.0f};
    std::string name;
    // Text drawn on the surface (a tile's digits): white on a dark colour, dark on a light one.
    glm::vec4 textColor{1.0f};
};

} // namespace engine
