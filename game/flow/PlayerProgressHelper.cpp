/*
 * Keeps the player's record in one file, as JSON wrapped in Base64, inside a folder held by the
 * current context. Reading undoes the layers in turn: size check, Base64, JSON, then a type check
 * of each member. The first failure gives up the whole record with a reason; the file is then
 * moved aside and a fresh record is saved in its place. A member that is merely absent keeps its
 * default. Writing runs the layers the other way and hands the text to replaceFile.
 */
#include "game/flow/PlayerProgressHelper.hpp"

#include "engine/assets/JsonInt.hpp"
#include "engine/context/Context.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/ReplaceFile.hpp"
#include "game/flow/Encryptor.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Beside the save file: an unreadable file kept aside.
constexpr const char* kDamagedSuffix = ".corrupt";
// A 200 x 200 board of the longest numbers is about 650 KB of Base64.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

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

    void readGrid(std::vector<GridSave>& out) {
        const nlohmann::json* value = find("Grid");
        if (!value)
            return;
        if (!value->is_array())
            return fail("Grid", "expected an array of columns");
        // Filled aside and moved into out only at the end, so a fault in a late column leaves no
        // half-read board behind.
        std::vector<GridSave> grid;
        for (const auto& column : *value) {
            // A column that is not an object gets end(), the same result as an object without
            // "RowInt", so one comparison below covers both. The first column sets the height:
            // columns of 5, 5 and 4 cells fail at the third.
            const auto rows = column.is_object() ? column.find("RowInt") : column.end();
            if (rows == column.end() || !rows->is_array() ||
                (!grid.empty() && rows->size() != grid.front().RowInt.size()))
                return fail("Grid", "expected columns {\"RowInt\": [...]} of one height");
            GridSave& save = grid.emplace_back();
            for (const auto& cell : *rows) {
                if (!engine::isInt32(cell))
                    return fail("Grid", "expected integer cells");
                if (cell.get<int>() > PlayerProgressHelper::MaxStoredValue)
                    return fail("Grid", "expected cells of at most " +
                                            std::to_string(PlayerProgressHelper::MaxStoredValue));
                save.RowInt.push_back(cell.get<int>());
            }
        }
        out = std::move(grid);
    }

    [[nodiscard]] const std::string& error() const { return m_error; }
    [[nodiscard]] const std::string& missing() const { return m_missing; }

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

    const nlohmann::json& m_json;
    std::string m_error;
    std::string m_missing;
};

std::optional<PlayerProgress> fromJson(const std::string& path, const std::string& text,
                                       std::string& why) {
    // The arguments mean no callback and no exceptions: broken text comes back as a discarded
    // value, tested next.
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
    // A wrong type discards even the members already read, whereas a missing one is only logged: a
    // file without "Level" loads with Level 0 and everything else as stored.
    if (!in.error().empty()) {
        why = in.error();
        return std::nullopt;
    }
    if (!in.missing().empty())
        engine::Log::error("Save file \"" + path + "\" lacks " + in.missing() +
                           "; read as the default, the rest as stored");
    return p;
}

// The record in the file, or nothing with the reason it cannot be read.
std::optional<PlayerProgress> readFile(const std::string& path, std::string& why) {
    // The size is checked before anything is loaded, so an oversized file never reaches memory.
    // The error code also catches a path that has no file size to report.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileBytes) {
        why = ec ? "cannot be read" : "larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    // Copying an empty file sets the fail bit on read, not on in, so it passes this test and is
    // reported as "empty" further down.
    if (!in) {
        why = "cannot be read";
        return std::nullopt;
    }
    std::string text = read.str();
    // An editor that saved the file as UTF-8 may have put a byte-order mark before it.
    if (text.starts_with(kByteOrderMark))
        text.erase(0, kByteOrderMark.size());
    const std::string json = Encryptor::DecryptBase64(text);
    // DecryptBase64 answers both bad and empty input with the empty text; the file's own text
    // tells which it was.
    if (json.empty()) {
        why = text.empty() ? "empty" : "not Base64";
        return std::nullopt;
    }
    return fromJson(path, json, why);
}

// Moves a damaged file aside so that a fresh record does not destroy what may be recovered.
void keepDamaged(const std::string& path, const std::string& why) {
    const std::string kept = path + kDamagedSuffix;
    std::error_code ec;
    // A file already kept under this name is replaced, so only the latest damaged one remains.
    // When the move fails the reason is logged and the game goes on with a fresh record.
    std::filesystem::rename(path, kept, ec);
    engine::Log::error(
        "Save file \"" + path + "\" is unreadable (" + why + "); " +
        (ec ? "could not keep it (" + ec.message() + ")" : "kept it as \"" + kept + "\"") +
        " and started a fresh record");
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

PlayerProgress PlayerProgressHelper::ReadPlayerProgress() {
    const std::string path = SaveFilePath();
    std::string why;
    std::optional<PlayerProgress> stored;
    if (std::filesystem::exists(path)) {
        stored = readFile(path, why);
        // Must come before the save below, which writes to the same path.
        if (!stored)
            keepDamaged(path, why);
    }
    if (!stored) {
        PlayerProgress fresh;
        // Written at once so that a file exists from the first run. If that fails, the error is
        // logged and play starts with the fresh record all the same.
        SavePlayerProgress(fresh);
        return fresh;
    }
    // Out-of-range values are repaired one by one in memory instead of giving up the record; the
    // file itself changes only with the next save. A negative index would pass GameManager's
    // upper-bound test and then index outside the level list.
    if (stored->tutorialLevel < 0) {
        engine::Log::error("Save file \"" + path + "\": tutorialLevel " +
                           std::to_string(stored->tutorialLevel) + " is negative; read as 0");
        stored->tutorialLevel = 0;
    }
    if (!PlayerProgress::QuitTimeInRange(stored->appQuitTime)) {
        // A stream prints an extreme value briefly, such as 1e+300, where std::to_string would
        // write out some 300 digits.
        std::ostringstream time;
        time << stored->appQuitTime;
        engine::Log::error("Save file \"" + path + "\": appQuitTime " + time.str() +
                           " is not a time of the clock; read as no quit time");
        stored->appQuitTime = 0.0;
    }
    return *stored;
}

// Gives false, with the reason logged, when the file could not be replaced.
bool PlayerProgressHelper::SavePlayerProgress(const PlayerProgress& progress) {
    const std::string path = SaveFilePath();
    std::string why;
    if (!engine::replaceFile(path, Encryptor::EncryptBase64(toJson(progress)), why))
        return writeFailed(path, why);
    return true;
}

void PlayerProgressHelper::DeleteSaveFiles() {
    const std::string path = SaveFilePath();
    // A file that is not there is no error, and a failure on one does not stop the removal of the
    // others.
    std::error_code ignored;
    // The file, one kept aside, and the text of a write that did not end.
    for (const char* suffix : {"", kDamagedSuffix, engine::kReplacementSuffix})
        std::filesystem::remove(path + suffix, ignored);
}
