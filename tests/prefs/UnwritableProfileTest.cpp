// A profile the store cannot write, cannot read or must not touch. Each case runs a whole session
// in a child process (as an ordinary user, or on a small full disk of its own): the file is
// left byte for byte as it was unless SQLite finds it damaged, what can be read is loaded, the
// player is told in one line, and writes made meanwhile reach the file once it can take them.
#include "ChildProcess.h"
#include "PrefsTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <thread>

namespace {

namespace fs = std::filesystem;
using prefs_test::Report;

constexpr int kKeys = 400;

std::string KeyOf(int n) {
    return "Key" + std::to_string(n);
}
std::string ValueOf(int n) {
    return std::string(64, static_cast<char>('a' + n % 26));
}

void WriteProfile(const fs::path& dir) {
    prefs::PrefStore store(dir, [](std::string_view) {});
    for (int n = 0; n < kKeys; ++n)
        store.SetString(KeyOf(n), ValueOf(n));
}

// How many of the written values the store holds, exactly as written.
int ValuesRead(const prefs::PrefStore& store) {
    int read = 0;
    for (int n = 0; n < kKeys; ++n)
        read += store.GetString(KeyOf(n)) == ValueOf(n);
    return read;
}

void Chmod(const fs::path& path, mode_t mode) {
    if (chmod(path.c_str(), mode) != 0) throw std::runtime_error("chmod " + path.string());
}

// The page of the file that holds `text`, made unreadable: its b-tree page type becomes 0.
void DamagePageHolding(const fs::path& file, const std::string& text) {
    std::string bytes = prefs_test::ReadFile(file);
    size_t at = bytes.rfind(text);
    if (at == std::string::npos) throw std::runtime_error("no " + text + " in the file");
    bytes[at / 1024 * 1024] = 0; // profiles use 1 KiB pages; the first holds no rows of ours
    prefs_test::WriteFile(file, bytes);
}

// Another program's database, and one with a prefs table of other columns.
void WriteForeignDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

enum class Place { Folder, SmallDisk };

struct Case {
    const char* name;
    Place place;
    // As root (or the owner) in the child, after the profile is written: what goes wrong.
    std::function<void(const fs::path& dir)> breakIt;
    // What puts it right while the game runs; null when the store must not write the file.
    std::function<void(const fs::path& dir)> mend;
    bool ordinaryUser; // the session runs as an ordinary user
    int minValuesRead; // of the kKeys written
    const char* told;  // in the notice and the log
    bool movedAside = false;
};

const Case kCases[] = {
    {"FullDisk", Place::SmallDisk,
     [](const fs::path& dir) { prefs_test::FillDisk(dir / "filler"); },
     [](const fs::path& dir) { fs::remove(dir / "filler"); }, false, kKeys, "the disk is full"},
    {"ReadOnlyFolder", Place::Folder, [](const fs::path& dir) { Chmod(dir, 0555); },
     [](const fs::path& dir) {
         Chmod(dir, 0777);
         Chmod(dir / "profile.db", 0666);
     },
     true, kKeys, "is read-only"},
    {"ReadOnlyFile", Place::Folder,
     [](const fs::path& dir) {
         Chmod(dir, 0777);
         Chmod(dir / "profile.db", 0444);
     },
     [](const fs::path& dir) { Chmod(dir / "profile.db", 0666); }, true, kKeys,
     "profile.db is read-only"},
    {"UnreadableFile", Place::Folder,
     [](const fs::path& dir) {
         Chmod(dir, 0777);
         Chmod(dir / "profile.db", 0000);
     },
     nullptr, true, 0, "profile.db cannot be read (Permission denied)"},
    {"DamagedFile", Place::Folder,
     [](const fs::path& dir) { DamagePageHolding(dir / "profile.db", KeyOf(99)); }, nullptr, false,
     300, "aside as profile.db.corrupt-", true},
    {"DamagedFileInAReadOnlyFolder", Place::Folder,
     [](const fs::path& dir) {
         prefs_test::WriteFile(dir / "profile.db", std::string(3000, '#'));
         Chmod(dir, 0555);
     },
     nullptr, true, 0, "and cannot be moved aside (Permission denied)"},
    {"ForeignDatabase", Place::Folder,
     [](const fs::path& dir) {
         fs::remove(dir / "profile.db");
         WriteForeignDatabase(dir / "profile.db", "CREATE TABLE scores(name TEXT, points INTEGER);"
                                                  "INSERT INTO scores VALUES('kian', 40)");
     },
     nullptr, false, 0, "profile.db is not a profile (a database without a prefs table)"},
    {"ForeignPrefsTable", Place::Folder,
     [](const fs::path& dir) {
         fs::remove(dir / "profile.db");
         WriteForeignDatabase(dir / "profile.db", "CREATE TABLE prefs(k TEXT, v TEXT);"
                                                  "INSERT INTO prefs VALUES('Coin', '9')");
     },
     nullptr, false, 0, "the columns k,v"},
    {"GarbageLog", Place::Folder,
     [](const fs::path& dir) {
         prefs_test::WriteFile(dir / "profile.db-wal", std::string(10000, '\x11'));
     },
     nullptr, false, kKeys, "log of recent changes was damaged and was put aside"},
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines)
        all += line + "\n";
    return all;
}

// The whole session, in the child.
Report Session(const Case& c, const fs::path& dir) {
    Report r;
    if (c.place == Place::SmallDisk) {
        std::string why = prefs_test::MountSmallDisk(dir, 4 << 20);
        if (!why.empty()) {
            r.Set("skip", why);
            return r;
        }
    }
    WriteProfile(dir);
    const fs::path file = dir / "profile.db";
    c.breakIt(dir);
    const std::string before = prefs_test::ReadFile(file);

    std::vector<std::string> log;
    prefs_test::ActAsOrdinaryUser();
    if (!c.ordinaryUser) prefs_test::BecomeRootAgain();
    auto store = std::make_unique<prefs::PrefStore>(
        dir, [&](std::string_view line) { log.emplace_back(line); });
    r.Set("notice", store->notice());
    r.Set("log", Joined(log));
    r.Set("valuesRead", ValuesRead(*store));
    store->SetInt("Coin", 77); // while the file cannot take it, if it cannot
    r.Set("coin", store->GetInt("Coin"));
    r.Set("savingAtFirst", store->saving());
    prefs_test::BecomeRootAgain();

    // Left as it was, or moved aside as it was.
    std::string now = prefs_test::ReadFile(file);
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("profile.db.corrupt-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            now = prefs_test::ReadFile(entry.path());
    }
    r.Set("untouched", now == before);
    r.Set("asideFiles",
          static_cast<long long>(std::count_if(
              fs::directory_iterator(dir), fs::directory_iterator(), [](const auto& e) {
                  std::string name = e.path().filename().string();
                  return name.starts_with("profile.db.corrupt-") && !name.ends_with("-wal") &&
                         !name.ends_with("-shm");
              })));

    if (c.mend) {
        c.mend(dir);
        if (c.ordinaryUser) prefs_test::ActAsOrdinaryUser();
        std::this_thread::sleep_for(prefs::PrefStore::kRetryInterval);
        store->SetInt("Coin2", 5);
        r.Set("savingAfterMend", store->saving());
        r.Set("noticeAfterMend", store->notice());
        r.Set("logAfterMend", Joined(log));
    }
    store.reset();
    prefs::PrefStore reopened(dir, [](std::string_view) {});
    r.Set("reopenedCoin", reopened.GetInt("Coin"));
    r.Set("reopenedCoin2", reopened.GetInt("Coin2"));
    r.Set("reopenedValues", ValuesRead(reopened));
    prefs_test::BecomeRootAgain();
    return r;
}

class PrefsUnwritableProfile : public testing::TestWithParam<Case> {};

TEST_P(PrefsUnwritableProfile, KeepsTheFileLoadsWhatItCanAndTellsThePlayer) {
    const Case& c = GetParam();
    testing_support::TempDir temp;
    fs::path dir = temp.path() / "profile";
    fs::create_directories(dir);
    Report r = prefs_test::RunInChild([&] { return Session(c, dir); });
    // Put modes back for the folder's removal.
    fs::permissions(dir, fs::perms::all);
    if (fs::exists(dir / "profile.db")) fs::permissions(dir / "profile.db", fs::perms::all);
    if (r.Has("skip")) GTEST_SKIP() << r["skip"];
    ASSERT_FALSE(r.Has("crashed")) << r["crashed"];

    EXPECT_EQ(r["untouched"], "1");
    EXPECT_EQ(r["asideFiles"], c.movedAside ? "1" : "0");
    EXPECT_GE(std::stoi(r["valuesRead"]), c.minValuesRead);
    EXPECT_NE(r["notice"].find(c.told), std::string::npos) << r["notice"];
    EXPECT_NE(r["log"].find(c.told), std::string::npos) << r["log"];
    EXPECT_EQ(r["log"].find('\n'), r["log"].size() - 1) << "one line: " << r["log"];
    EXPECT_EQ(r["coin"], "77"); // the game plays on

    if (c.mend) {
        EXPECT_EQ(r["savingAtFirst"], "0");
        EXPECT_EQ(r["savingAfterMend"], "1");
        EXPECT_EQ(r["noticeAfterMend"], "");
        EXPECT_NE(r["logAfterMend"].find("progress is saved again"), std::string::npos)
            << r["logAfterMend"];
        // The write made while the file could not take it is there too.
        EXPECT_EQ(r["reopenedCoin"], "77");
        EXPECT_EQ(r["reopenedCoin2"], "5");
        EXPECT_EQ(r["reopenedValues"], std::to_string(kKeys));
    } else if (c.minValuesRead == kKeys || c.movedAside) {
        // Damage put aside, or nothing to stop writing: saved from the start.
        EXPECT_EQ(r["savingAtFirst"], "1");
        EXPECT_EQ(r["reopenedCoin"], "77");
    } else {
        EXPECT_EQ(r["savingAtFirst"], "0");
        EXPECT_EQ(r["reopenedCoin"], "0"); // nothing was written into it
    }
}

INSTANTIATE_TEST_SUITE_P(PrefStore, PrefsUnwritableProfile, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
