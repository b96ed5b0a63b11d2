#pragma once

#include "engine/input/InputActionMap.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputSystem;

// A set of action maps built from a JSON description (see parseInputActionDescription). It
// registers with the scene's InputSystem for its whole life, and the system updates its enabled
// maps at the start of every frame. All maps start disabled.
//
// The asset must outlive every callback it is running: do not destroy it from one of its own
// action callbacks (disable it instead).
class InputActionAsset {
public:
    // Throws InputDescriptionError naming the asset and the member when the description is bad.
    InputActionAsset(InputSystem& input, std::string name, std::string_view json);
    InputActionAsset(InputSystem& input, std::string name,
                     std::vector<InputActionMapDescription> maps);
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;
    ~InputActionAsset();

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] InputSystem& input() const { return *m_input; }
    [[nodiscard]] const std::vector<std::unique_ptr<InputActionMap>>& maps() const {
        return m_maps;
    }

    // None when the asset has no map of that name.
    [[nodiscard]] InputActionMap* findActionMap(std::string_view name) const;
    // Throws std::out_of_range naming the asset and the missing map.
    [[nodiscard]] InputActionMap& actionMap(std::string_view name) const;

    // Every map at once.
    void enable();
    void disable();
    // True when every map is enabled.
    [[nodiscard]] bool enabled() const;

private:
    friend class InputSystem;
    void update();

    InputSystem* m_input;
    std::string m_name;
    std::vector<std::unique_ptr<InputActionMap>> m_maps;
};

} // namespace engine
