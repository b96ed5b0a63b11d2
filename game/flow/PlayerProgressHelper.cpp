#include "game/flow/PlayerProgressHelper.hpp"

#include "engine/assets/JsonInt.hpp"
#include "engine/context/Context.hpp"
#include "engine/platform/KeptCopies.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/ReadFile.hpp"
#include "engine/platform/ReplaceFile.hpp"
#include "game/flow/Encryptor.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>
#include <string_view>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A 200 x 200 board of the longest numbers is about 650 KB of Base64.
constexpr std::size_t kMaxFileBytes = 4u << 20;

// The running game's data folder: the working folder, or its starter's, until the platform's
// is set.
struct SaveFolder {
    SaveFolder() = default;
    // Copies the starter's folder once, at construction; a folder the starter sets later does not
    // carry over.
    explicit SaveFolder(engine::Context& context) {
        if (const SaveFolder* starter = context.starter<SaveFolder>())
            path = starter->path;
    }

    std::filesystem::path path = ".";
    // The folder could not be searched when the record was read: the data folder's line has
    // said so, and failed writes add none.
    bool unreachable = false;
};

std::string toJson(const PlayerProgress& p) {
    // Made an array explicitly so that an empty board is written as [] and not as null, which
    // readGrid would reject. The ordered type keeps the members in the order listed below.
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
    // Only a reference is kept, so the JSON value must outlive the reader.
    explicit RecordReader(const nlohmann::json& json) : m_json(json) {}

    // Leaves out untouched unless the member is present and of the right type. The type is tested
    // first because get would throw on a wrong kind.
    template <class T> void read(const char* member, T& out) {
        const nlohmann::json* value = find(member);
        if (!value)
            return;
        if constexpr (std::is_same_v<T, bool>) {
            if (!value->is_boolean())
                return fail(member, "expected true or false");
        } else if constexpr (std::is_same_v<T, int>) {
            // get<int>() would silently cut a fraction or an oversized number down to an int, so
            // the range is tested before it.
            if (!engine::isInt32(*value))
                return fail(member, "expected an integer");
        } else {
            if (!value->is_number())
                return fail(member, "expected a number");
        }
        out = value->get<T>();
    }

    // A board that cannot be played is dropped on its own (boardError() says why): the rest of
    // the record is the player's whatever the board holds.
    void readGrid(std::vector<GridSave>& out) {
        const nlohmann::json* value = find("Grid");
        if (!value)
            return;
        if (!value->is_array())
            return dropBoard("expected an array of columns");
        std::vector<GridSave> grid;
        for (const auto& column : *value) {
            const auto rows = column.is_object() ? column.find("RowInt") : column.end();
            if (rows == column.end() || !rows->is_array() ||
                (!grid.empty() && rows->size() != grid.front().RowInt.size()))
                return dropBoard("expected columns {\"RowInt\": [...]} of one height");
            GridSave& save = grid.emplace_back();
            for (const auto& cell : *rows) {
                if (!engine::isInt32(cell))
                    return dropBoard("expected integer cells");
                const int v = cell.get<int>();
                if (v < 0 || v > PlayerProgressHelper::MaxStoredValue)
                    return dropBoard("expected cells from 0 (emptied) to " +
                                     std::to_string(PlayerProgressHelper::MaxStoredValue));
                save.RowInt.push_back(v);
            }
        }
        out = std::move(grid);
    }

    [[nodiscard]] const std::string& error() const { return m_error; }
    [[nodiscard]] const std::string& missing() const { return m_missing; }
    [[nodiscard]] const std::string& boardError() const { return m_boardError; }

private:
    // A missing member keeps its default and is listed in missing().
    const nlohmann::json* find(const char* member) {
        // After the first error every later read does nothing, so fromJson can call them in a row
        // and test error() once.
        if (!m_error.empty())
            return nullptr;
        const auto it = m_json.find(member);
        if (it == m_json.end()) {
            m_missing += std::string(m_missing.empty() ? "" : ", ") + member;
            return nullptr;
        }
        return &*it;
    }
    void fail(const char* member, const std::string& why) {
        // The first reason is the one kept.
        if (m_error.empty())
            m_error = std::string("member \"") + member + "\": " + why;
    }

    void dropBoard(const std::string& why) { m_boardError = "member \"Grid\": " + why; }

    const nlohmann::json& m_json;
    std::string m_error;
    std::string m_boardError;
    std::string m_missing;
};

// What the file held: the record, or nothing and why; boardWhy says why its board was dropped.
struct Stored {
    std::optional<PlayerProgress> record;
    std::string why;
    std::string boardWhy;
};

Stored fromJson(const std::string& path, const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return {std::nullopt, json.is_discarded() ? "not JSON" : "not a JSON object", {}};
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
    if (!in.error().empty())
        return {std::nullopt, in.error(), {}};
    if (!in.missing().empty())
        engine::Log::error("Save file \"" + path + "\" lacks " + in.missing() +
                           "; read as the default, the rest as stored");
    return {p, {}, in.boardError()};
}

// The record in the file's text (its bytes, read within the cap).
Stored decode(const std::string& path, std::string text) {
    // An editor that saved the file as UTF-8 may have put a byte-order mark before it.
    if (text.starts_with(kByteOrderMark))
        text.erase(0, kByteOrderMark.size());
    const std::string json = Encryptor::DecryptBase64(text);
    if (json.empty())
        return {std::nullopt, text.empty() ? "empty" : "not Base64", {}};
    return fromJson(path, json);
}

// Moves the file aside so that what is written next does not destroy what may be recovered;
// one line says what was wrong (what) and what the game does instead (then). False when the
// file could not be moved: it must then not be written over.
bool keepDamaged(const std::string& path, const std::string& what, const std::string& then) {
    std::string why;
    const std::optional<std::string> kept = engine::KeptCopies::keep(path, why);
    engine::Log::error("Save file \"" + path + "\" " + what + "; " +
                       (kept ? "kept it as \"" + *kept + "\"" : "could not keep it (" + why + ")") +
                       " and " + then);
    return kept.has_value();
}

// The board, its score and its level go together: none of them means anything without the others.
void dropBoard(PlayerProgress& p) {
    p.Grid.clear();
    p.SaveExists = false;
    p.Points = 0;
    p.Level = 0;
}

// Members that are read but cannot stand as stored, each set right with a line.
void setRight(const std::string& path, PlayerProgress& p) {
    if (p.tutorialLevel < 0) {
        engine::Log::error("Save file \"" + path + "\": tutorialLevel " +
                           std::to_string(p.tutorialLevel) + " is negative; read as 0");
        p.tutorialLevel = 0;
    }
    if (!PlayerProgress::QuitTimeInRange(p.appQuitTime)) {
        std::ostringstream time;
        time << p.appQuitTime;
        engine::Log::error("Save file \"" + path + "\": appQuitTime " + time.str() +
                           " is not a time of the clock; read as no quit time");
        p.appQuitTime = 0.0;
    }
}

// Returns false so that a caller can log and report the failure in one statement.
bool writeFailed(const std::string& path, const std::string& why) {
    engine::Log::error("Could not write save file \"" + path + "\" (" + why +
                       "); the previous file is unchanged");
    return false;
}

} // namespace

void PlayerProgressHelper::SetDataFolder(std::filesystem::path folder) {
    // The path is looked up again on each read, save or delete, so a new folder applies from the
    // next call; files in the old one are not moved.
    engine::Context::current().get<SaveFolder>().path = std::move(folder);
}

std::string PlayerProgressHelper::SaveFilePath() {
    return engine::Context::current().get<SaveFolder>().path.string() + "/krelpp";
}

PlayerProgress PlayerProgressHelper::ReadPlayerProgress(Found* found) {
    Found ignored = Found::Stored;
    Found& outcome = found ? *found : ignored;
    const std::string path = SaveFilePath();
    const engine::FileText file = engine::readFile(path, kMaxFileBytes);
    SaveFolder& folder = engine::Context::current().get<SaveFolder>();
    folder.unreachable = file.status == engine::FileText::Status::Unreachable;
    if (folder.unreachable) {
        outcome = Found::FolderUnreachable;
        return {};
    }
    if (file.status == engine::FileText::Status::Missing) {
        outcome = Found::NoFile;
        PlayerProgress fresh;
        SavePlayerProgress(fresh);
        return fresh;
    }
    Stored stored = file.status == engine::FileText::Status::Read
                        ? decode(path, file.text)
                        : Stored{std::nullopt, file.why, {}};
    if (!stored.record) {
        outcome = Found::Unreadable;
        PlayerProgress fresh;
        if (keepDamaged(path, "is unreadable (" + stored.why + ")", "started a fresh record"))
            SavePlayerProgress(fresh);
        return fresh;
    }
    PlayerProgress& p = *stored.record;
    outcome = Found::Stored;
    if (!stored.boardWhy.empty()) {
        outcome = Found::BoardDropped;
        dropBoard(p);
        if (keepDamaged(path, "holds a board the game cannot play (" + stored.boardWhy + ")",
                        "dealt a new board at score 0, keeping the rest of the record"))
            SavePlayerProgress(p);
    }
    setRight(path, p);
    return p;
}

bool PlayerProgressHelper::SavePlayerProgress(const PlayerProgress& progress) {
    const std::string path = SaveFilePath();
    std::string why;
    if (engine::replaceFile(path, Encryptor::EncryptBase64(toJson(progress)), why))
        return true;
    return engine::Context::current().get<SaveFolder>().unreachable ? false
                                                                    : writeFailed(path, why);
}

void PlayerProgressHelper::DeleteSaveFiles() {
    const std::string path = SaveFilePath();
    std::error_code ignored;
    // The file, the text of a write that did not end, and the copies kept aside.
    for (const char* suffix : {"", engine::kReplacementSuffix})
        std::filesystem::remove(path + suffix, ignored);
    engine::KeptCopies::removeAll(path);
}
