// Renaming an unusable profile file and its write-ahead log out of the way.
#include "MoveAside.h"

namespace prefs {

namespace {

const char* const kCompanions[] = {"-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return file.string() + suffix;
}

bool Taken(const std::filesystem::path& name) {
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(name, ignored))) return true;
    for (const char* companion : kCompanions)
        if (std::filesystem::exists(
                std::filesystem::symlink_status(WithSuffix(name, companion), ignored)))
            return true;
    return false;
}

} // namespace

std::filesystem::path CorruptFileName(const std::filesystem::path& file, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = file.string() + ".corrupt-" + stamp;
    std::filesystem::path name = base;
    for (int n = 2; Taken(name); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error) {
    std::filesystem::path aside = CorruptFileName(file, std::time(nullptr));
    std::filesystem::rename(file, aside, error);
    if (error) return file;
    // Best effort: the log belongs with the file it was moved with, but one left behind does no
    // harm, as SQLite deletes the log of a database that has no pages yet.
    for (const char* companion : kCompanions) {
        std::error_code ignored;
        std::filesystem::rename(WithSuffix(file, companion), WithSuffix(aside, companion), ignored);
    }
    return aside;
}

} // namespace prefs
