#include "engine/platform/KeptCopies.hpp"

#include <sys/stat.h>

#include <cerrno>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// "20270101-001057-123": UTC, to the millisecond, so that names sort as times do.
std::string timeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    char withMillis[40];
    std::snprintf(withMillis, sizeof withMillis, "%s-%03d", text, static_cast<int>(millis));
    return withMillis;
}

bool taken(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// The name after last in the copies' order: last with a counter (".001") added, or its
// counter raised (".002" after ".001").
std::string after(const std::string& last) {
    const std::size_t dot = last.size() >= 4 ? last.size() - 4 : 0;
    const std::string counter = last.substr(dot + 1);
    const bool counted =
        last.size() >= 4 && last[dot] == '.' && counter != "999" &&
        std::all_of(counter.begin(), counter.end(), [](char c) { return c >= '0' && c <= '9'; });
    // At most 999: a counted name of "999" starts a new counter after it.
    const int next = counted ? std::stoi(counter) + 1 : 1;
    char text[16];
    std::snprintf(text, sizeof text, ".%03d", next);
    return (counted ? last.substr(0, dot) : last) + text;
}

// A name beside path that nothing holds and that sorts after every copy kept so far, so that
// the oldest copies are always the first in name order: a copy kept within the millisecond of
// the last one (or after the clock went back) takes the last name with a counter.
std::optional<std::string> freeName(const std::string& path) {
    const std::vector<std::string> kept = KeptCopies::list(path);
    std::string name = path + KeptCopies::kSuffix + "-" + timeStamp();
    if (!kept.empty() && name <= kept.back())
        name = after(kept.back());
    if (taken(name))
        return std::nullopt;
    return name;
}

void removeOldest(const std::string& path) {
    std::vector<std::string> kept = KeptCopies::list(path);
    std::error_code ignored;
    for (std::size_t i = 0; i + KeptCopies::kKept < kept.size(); ++i)
        std::filesystem::remove_all(kept[i], ignored);
}

} // namespace

std::vector<std::string> KeptCopies::list(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = file.filename().string() + kSuffix;
    std::vector<std::string> kept;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name == prefix || name.starts_with(prefix + "-"))
            kept.push_back(it->path().string());
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

std::optional<std::string> KeptCopies::keep(const std::string& path, std::string& why) {
    const std::optional<std::string> name = freeName(path);
    if (!name) {
        why = "no free name beside it";
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::rename(path, *name, ec);
    if (ec) {
        why = ec.message();
        return std::nullopt;
    }
    removeOldest(path);
    return name;
}

void KeptCopies::removeAll(const std::string& path) {
    std::error_code ignored;
    for (const std::string& kept : list(path))
        std::filesystem::remove_all(kept, ignored);
}

} // namespace engine
