#pragma once

#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"

#include <functional>
#include <string>
#include <utility>

namespace engine {

// A factory with creation arguments: each create() instantiates a named template (which
// injects its components) and hands the product its arguments before it is enabled.
template <class T, class... Args> class Factory {
public:
    using Initializer = std::function<void(T& product, const Container&, Args...)>;

    Factory(Scene& scene, const Container& container, std::string templateName, Initializer init)
        : m_scene(&scene), m_container(&container), m_template(std::move(templateName)),
          m_init(std::move(init)) {}

    T* create(Args... args) const {
        T* product = nullptr;
        m_scene->instantiate(m_template, nullptr, [&](SceneObject& root) {
            product = root.getComponent<T>();
            if (product && m_init)
                m_init(*product, *m_container, args...);
        });
        return product;
    }

    [[nodiscard]] const std::string& templateName() const { return m_template; }

private:
    Scene* m_scene;
    const Container* m_container;
    std::string m_template;
    Initializer m_init;
};

} // namespace engine
