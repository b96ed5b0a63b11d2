#pragma once

#include "engine/inject/Factory.hpp"

#include <glm/glm.hpp>

class Number;

// Makes tiles: each create(position, parent, value) instantiates the tile template and hands
// the new tile its arguments and the board before it is enabled.
class NumberFactory : public engine::Factory<Number, glm::vec3, engine::Transform*, int> {
public:
    // templateName is the tile template of the assets configuration.
    NumberFactory(engine::Scene& scene, const engine::Container& container,
                  std::string templateName);
};
