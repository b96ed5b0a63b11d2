/*
 * Reads action maps from JSON text by descending through maps, their actions and each action's
 * bindings. A path such as maps[0].actions[1] travels alongside the JSON node, so that fail() can
 * say where the trouble is. The first problem throws and ends the read, so a caller gets either
 * the complete list or none. An object goes through expectMembers() before its members are looked
 * up.
 */
#include "engine/input/InputActionDescription.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>

namespace engine {

namespace {

using nlohmann::json;

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Walks the JSON and names the offending member in every error.
class DescriptionReader {
public:
    explicit DescriptionReader(std::string_view assetName) : m_asset(assetName) {}

    std::vector<InputActionMapDescription> read(std::string_view text) const {
        // The false argument makes the parser return a discarded value instead of throwing its own
        // exception, so bad syntax is reported as InputDescriptionError too.
        const json root = json::parse(text, nullptr, false);
        if (root.is_discarded())
            fail("", "not valid JSON");
        expectMembers(root, "", {"maps"});
        std::vector<InputActionMapDescription> maps;
        forEachElement(root, "", "maps", [&](const json& m, const std::string& path) {
            InputActionMapDescription map = readMap(m, path);
            // Look-up by name returns the first match, so a second map of the same name could not
            // be reached that way.
            if (std::any_of(maps.begin(), maps.end(),
                            [&](const auto& o) { return o.name == map.name; }))
                fail(member(path, "name"), "a map named " + inQuotes(map.name) + " exists already");
            maps.push_back(std::move(map));
        });
        return maps;
    }

private:
    [[noreturn]] void fail(const std::string& path, const std::string& what) const {
        // An empty path stands for the root and drops the middle part, as in Controls: not valid
        // JSON.
        throw InputDescriptionError(m_asset + ": " + (path.empty() ? "" : path + ": ") + what);
    }

    // Joins with a dot except at the root: "maps[0]" and "name" give maps[0].name, while "" and
    // "maps" give maps.
    static std::string member(const std::string& path, std::string_view name) {
        return path.empty() ? std::string(name) : path + "." + std::string(name);
    }

    // Refuses non-objects and unknown members but not absent ones; those are left to require() and
    // the optional look-ups.
    void expectMembers(const json& j, const std::string& path,
                       std::initializer_list<std::string_view> allowed) const {
        if (!j.is_object())
            fail(path, "expected an object");
        for (const auto& [key, value] : j.items())
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                fail(member(path, key), "unknown member");
    }

    // j has to be an object that expectMembers() has accepted. The returned reference points into
    // the parsed tree, so it must not be kept beyond read().
    const json& require(const json& j, const std::string& path, std::string_view name) const {
        const auto it = j.find(name);
        if (it == j.end())
            fail(member(path, name), "missing");
        return *it;
    }

    std::string requireName(const json& j, const std::string& path) const {
        const json& v = require(j, path, "name");
        // The type test comes first because get<std::string>() throws the library's own error on a
        // non-string.
        if (!v.is_string() || v.get<std::string>().empty())
            fail(member(path, "name"), "expected a non-empty string");
        return v.get<std::string>();
    }

    // Calls f with each element and its indexed path. The array must be present but may be empty,
    // so a map without actions and an action without bindings are both accepted.
    template <class F>
    void forEachElement(const json& j, const std::string& path, std::string_view name,
                        F&& f) const {
        const std::string arrayPath = member(path, name);
        const json& array = require(j, path, name);
        if (!array.is_array())
            fail(arrayPath, "expected an array");
        for (std::size_t i = 0; i < array.size(); ++i)
            f(array[i], arrayPath + "[" + std::to_string(i) + "]");
    }

    InputActionMapDescription readMap(const json& m, const std::string& path) const {
        expectMembers(m, path, {"name", "actions"});
        InputActionMapDescription map{requireName(m, path), {}};
        forEachElement(m, path, "actions", [&](const json& a, const std::string& actionPath) {
            InputActionDescription action = readAction(a, actionPath);
            if (std::any_of(map.actions.begin(), map.actions.end(),
                            [&](const auto& o) { return o.name == action.name; }))
                fail(member(actionPath, "name"),
                     "an action named " + inQuotes(action.name) + " exists already in this map");
            map.actions.push_back(std::move(action));
        });
        return map;
    }

    InputActionDescription readAction(const json& a, const std::string& path) const {
        expectMembers(a, path, {"name", "type", "controlType", "initialStateCheck", "bindings"});
        InputActionDescription action;
        action.name = requireName(a, path);
        action.type = readType(require(a, path, "type"), member(path, "type"));
        // The order matters: the type decides whether controlType may be left out, and the control
        // type must be known before the bindings are checked against it.
        action.controlType = readControlType(a, path, action.type);
        if (const auto it = a.find("initialStateCheck"); it != a.end()) {
            if (!it->is_boolean())
                fail(member(path, "initialStateCheck"), "expected true or false");
            action.initialStateCheck = it->get<bool>();
        }
        forEachElement(a, path, "bindings", [&](const json& b, const std::string& bindingPath) {
            action.bindings.push_back(readBinding(b, bindingPath, action.controlType));
        });
        return action;
    }

    InputActionType readType(const json& v, const std::string& path) const {
        // A non-string value equals neither literal, so it ends in the same error without a
        // separate type test.
        if (v == "Value")
            return InputActionType::Value;
        if (v == "Button")
            return InputActionType::Button;
        fail(path, "expected \"Value\" or \"Button\"");
    }

    InputControlType readControlType(const json& a, const std::string& path,
                                     InputActionType type) const {
        const std::string at = member(path, "controlType");
        const auto it = a.find("controlType");
        if (it == a.end()) {
            // Only a Button action has a default; a Value action could hold either control type,
            // so it must say which.
            if (type == InputActionType::Value)
                fail(at, "missing (a Value action needs \"Button\" or \"Vector2\")");
            return InputControlType::Button;
        }
        if (*it == "Button")
            return InputControlType::Button;
        if (*it != "Vector2")
            fail(at, "expected \"Button\" or \"Vector2\"");
        if (type == InputActionType::Button)
            fail(at, "a Button action reads a button; use \"Button\" or leave it out");
        return InputControlType::Vector2;
    }

    InputControl readBinding(const json& b, const std::string& path,
                             InputControlType controlType) const {
        if (!b.is_string())
            fail(path, "expected a control path string");
        const std::string text = b.get<std::string>();
        const std::optional<InputControl> control = InputControl::parse(text);
        if (!control)
            fail(path, "unknown control path " + inQuotes(text));
        // Both sides are yes-or-no, so one comparison catches both mismatches: a position bound to
        // a Button control type and a key bound to Vector2.
        if (control->isButton() != (controlType == InputControlType::Button))
            fail(path, inQuotes(text) + (control->isButton() ? " is a button" : " is a 2-vector") +
                           ", which does not fit the action's control type");
        return *control;
    }

    std::string m_asset;
};

} // namespace

std::vector<InputActionMapDescription> parseInputActionDescription(std::string_view assetName,
                                                                   std::string_view json) {
    return DescriptionReader(assetName).read(json);
}

} // namespace engine
