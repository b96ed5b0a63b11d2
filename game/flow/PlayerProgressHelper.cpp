#include "game/flow/PlayerProgressHelper.hpp"

#include "engine/assets/JsonInt.hpp"
#include "engine/context/Context.hpp"
#include "engine/platform/Log.hpp"
#include "game/flow/Encryptor.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>

namespace {

// The running game's data folder: the working folder, or its starter's, until the platform's
// is set.
struct SaveFolder {
    SaveFolder() = default;
    explicit SaveFolder(engine::Context& context) {
        if (const SaveFolder* starter = context.starter<SaveFolder>())
            path = starter->path;
    }

    std::filesystem::path path = ".";
};

std::string toJson(const PlayerProgress& p) {
    nlohmann::ordered_json grid = nlohmann::ordered_json::array();
    for (const GridSave& column : p.Grid)
        grid.push_back({{"RowInt", column.RowInt}});
    const nlohmann::ordered_json json = {
        {"Winned", p.Winned},
        {"Points", p.Points},
        {"BestPoints", p.BestPoints},
        {"Level", p.Level},
        {"tutorialLevel", p.tutorialLevel},
        {"SaveExists", p.SaveExists},
        {"Grid", grid},
        {"appQuitTime", p.appQuitTime},
    };
    return json.dump();
}

// Reads the record member by member; on a mismatch returns nothing and says why.
class RecordReader {
public:
    explicit RecordReader(const nlohmann::json& json) : m_json(json) {}

    template <class T> void read(const char* member, T& out) {
        const nlohmann::json* value = find(member);
        if (!value)
            return;
        if constexpr (std::is_same_v<T, bool>) {
            if (!value->is_boolean())
                return fail(member, "expected true or false");
        } else if constexpr (std::is_same_v<T, int>) {
            if (!engine::isInt32(*value))
                return fail(member, "expected an integer");
        } else {
            if (!value->is_number())
                return fail(member, "expected a number");
        }
        out = value->get<T>();
    }

    void readGrid(std::vector<GridSave>& out) {
        const nlohmann::json* value = find("Grid");
        if (!value)
            return;
        if (!value->is_array())
            return fail("Grid", "expected an array of columns");
        std::vector<GridSave> grid;
        for (const auto& column : *value) {
            const auto rows = column.is_object() ? column.find("RowInt") : column.end();
            if (rows == column.end() || !rows->is_array() ||
                (!grid.empty() && rows->size() != grid.front().RowInt.size()))
                return fail("Grid", "expected columns {\"RowInt\": [...]} of one height");
            GridSave& save = grid.emplace_back();
            for (const auto& cell : *rows) {
                if (!engine::isInt32(cell))
                    return fail("Grid", "expected integer cells");
                save.RowInt.push_back(cell.get<int>());
            }
        }
        out = std::move(grid);
    }

    [[nodiscard]] const std::string& error() const { return m_error; }

private:
    const nlohmann::json* find(const char* member) {
        if (!m_error.empty())
            return nullptr;
        const auto it = m_json.find(member);
        if (it == m_json.end()) {
            fail(member, "missing");
            return nullptr;
        }
        return &*it;
    }
    void fail(const char* member, const char* why) {
        if (m_error.empty())
            m_error = std::string("member \"") + member + "\": " + why;
    }

    const nlohmann::json& m_json;
    std::string m_error;
};

std::optional<PlayerProgress> fromJson(const std::string& text, std::string& why) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        why = json.is_discarded() ? "not JSON" : "not a JSON object";
        return std::nullopt;
    }
    PlayerProgress p;
    RecordReader in(json);
    in.read("Winned", p.Winned);
    in.read("Points", p.Points);
    in.read("BestPoints", p.BestPoints);
    in.read("Level", p.Level);
    in.read("tutorialLevel", p.tutorialLevel);
    in.read("SaveExists", p.SaveExists);
    in.readGrid(p.Grid);
    in.read("appQuitTime", p.appQuitTime);
    if (!in.error().empty()) {
        why = in.error();
        return std::nullopt;
    }
    return p;
}

// The record in the file, or nothing with the reason it cannot be read.
std::optional<PlayerProgress> readFile(const std::string& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        why = "cannot be read";
        return std::nullopt;
    }
    const std::string json = Encryptor::DecryptBase64(text.str());
    if (json.empty()) {
        why = text.str().empty() ? "empty" : "not Base64";
        return std::nullopt;
    }
    return fromJson(json, why);
}

// Moves a damaged file aside so that a fresh record does not destroy what may be recovered.
void keepDamaged(const std::string& path, const std::string& why) {
    const std::string kept = path + ".corrupt";
    std::error_code ec;
    std::filesystem::rename(path, kept, ec);
    engine::Log::error(
        "Save file \"" + path + "\" is unreadable (" + why + "); " +
        (ec ? "could not keep it (" + ec.message() + ")" : "kept it as \"" + kept + "\"") +
        " and started a fresh record");
}

bool writeFailed(const std::string& path, const std::string& why) {
    engine::Log::error("Could not write save file \"" + path + "\" (" + why +
                       "); the previous file is unchanged");
    return false;
}

// Writes the whole text and closes the file; false when any of it did not reach the file.
bool writeAll(const std::string& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

} // namespace

void PlayerProgressHelper::SetDataFolder(std::filesystem::path folder) {
    engine::Context::current().get<SaveFolder>().path = std::move(folder);
}

std::string PlayerProgressHelper::SaveFilePath() {
    return engine::Context::current().get<SaveFolder>().path.string() + "/krelpp";
}

PlayerProgress PlayerProgressHelper::ReadPlayerProgress() {
    const std::string path = SaveFilePath();
    std::string why;
    std::optional<PlayerProgress> stored;
    if (std::filesystem::exists(path)) {
        stored = readFile(path, why);
        if (!stored)
            keepDamaged(path, why);
    }
    if (!stored) {
        PlayerProgress fresh;
        SavePlayerProgress(fresh);
        return fresh;
    }
    if (stored->tutorialLevel < 0) {
        engine::Log::error("Save file \"" + path + "\": tutorialLevel " +
                           std::to_string(stored->tutorialLevel) + " is negative; read as 0");
        stored->tutorialLevel = 0;
    }
    return *stored;
}

bool PlayerProgressHelper::SavePlayerProgress(const PlayerProgress& progress) {
    const std::string path = SaveFilePath();
    const std::string temporary = path + ".tmp";
    if (!writeAll(temporary, Encryptor::EncryptBase64(toJson(progress)))) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(temporary, ignored))
            std::filesystem::remove(temporary, ignored);
        return writeFailed(path, "cannot write \"" + temporary + "\"");
    }
    // Renaming within one folder replaces the file in one step: a reader sees old or new.
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return writeFailed(path, ec.message());
    }
    return true;
}
