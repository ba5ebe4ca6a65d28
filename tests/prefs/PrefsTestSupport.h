// Shared by the preference store tests: a store on a temporary folder with its log kept.
#pragma once

#include "platform/prefs/PrefStore.h"
#include "support/TestEngine.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace prefs_test {

class StoreFixture {
public:
    // Each call opens another store on the same folder, even while an earlier one is still open,
    // and they share one log_. The callback holds `this`, so a store must be gone before its
    // fixture is.
    std::unique_ptr<prefs::PrefStore> Open() {
        return std::make_unique<prefs::PrefStore>(
            dir_.path(), [this](std::string_view line) { log_.emplace_back(line); });
    }
    const std::filesystem::path& dir() const { return dir_.path(); }
    std::filesystem::path file() const { return dir_.path() / "profile.db"; }
    const std::vector<std::string>& log() const { return log_; }

private:
    testing_support::TempDir dir_;
    std::vector<std::string> log_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are out before a store
    // opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace prefs_test
