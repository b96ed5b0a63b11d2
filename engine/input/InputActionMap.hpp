#pragma once

#include "engine/input/InputAction.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputActionAsset;

// A named group of actions that is switched on and off together.
class InputActionMap {
public:
    InputActionMap(InputActionAsset& asset, InputActionMapDescription description);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] InputActionAsset& asset() const { return *m_asset; }
    [[nodiscard]] const std::vector<std::unique_ptr<InputAction>>& actions() const {
        return m_actions;
    }

    // None when the map has no action of that name.
    [[nodiscard]] InputAction* findAction(std::string_view name) const;
    // Throws std::out_of_range naming the asset, the map and the missing action.
    [[nodiscard]] InputAction& action(std::string_view name) const;

    void enable();
    void disable();
    [[nodiscard]] bool enabled() const { return m_enabled; }

private:
    friend class InputActionAsset;
    void update();

    InputActionAsset* m_asset;
    std::string m_name;
    std::vector<std::unique_ptr<InputAction>> m_actions;
    bool m_enabled = false;
};

} // namespace engine
