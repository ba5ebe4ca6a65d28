// A profile file that cannot be used: it is moved aside under a timestamped name, one line is
// logged, and the game carries on with a fresh profile holding what could still be read of the
// old one; the store never throws for it.
#include "PrefsTestSupport.h"

#include "platform/prefs/MoveAside.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <regex>

namespace {

namespace fs = std::filesystem;

// A profile with enough rows to fill several pages, closed cleanly.
void WriteProfile(prefs_test::StoreFixture& fixture) {
    auto store = fixture.Open();
    for (int n = 0; n < 400; ++n)
        store->SetString("Key" + std::to_string(n), std::string(64, 'a' + n % 26));
}

struct Damage {
    const char* name;
    std::function<void(prefs_test::StoreFixture&)> apply;
    bool movedAside;
    const char* logged = nullptr; // the one line logged when the file is kept
};

const Damage kDamages[] = {
    {"TextInsteadOfADatabase",
     [](auto& f) { prefs_test::WriteFile(f.file(), std::string(5000, '#') + "not a database"); },
     true},
    {"HeaderOnly",
     [](auto& f) {
         WriteProfile(f);
         prefs_test::WriteFile(f.file(), prefs_test::ReadFile(f.file()).substr(0, 60));
     },
     true},
    {"OverwrittenPages",
     [](auto& f) {
         WriteProfile(f);
         std::string bytes = prefs_test::ReadFile(f.file());
         ASSERT_GT(bytes.size(), 12000u);
         for (size_t n = 4096; n < 12000; ++n)
             bytes[n] = static_cast<char>(n * 7);
         prefs_test::WriteFile(f.file(), bytes);
     },
     true},
    {"GarbageWithLogAndIndex",
     [](auto& f) {
         prefs_test::WriteFile(f.file(), std::string(9000, '\xA5'));
         prefs_test::WriteFile(f.file().string() + "-wal", "log");
         prefs_test::WriteFile(f.file().string() + "-shm", "index");
     },
     true},
    {"DirectoryInItsPlace", [](auto& f) { fs::create_directories(f.file() / "inside"); }, true},
    // Not damage: SQLite reads an empty file as an empty database, and a log with a broken
    // header is ignored, the profile in the file itself is kept (and the log put aside).
    {"EmptyFile", [](auto& f) { prefs_test::WriteFile(f.file(), ""); }, false},
    {"GarbageLogNextToAGoodFile",
     [](auto& f) {
         WriteProfile(f);
         prefs_test::WriteFile(f.file().string() + "-wal", std::string(10000, '\x11'));
     },
     false, "put aside as profile.db-wal.corrupt-"},
};

std::string Stamp(std::time_t when) {
    return prefs::CorruptFileName("p", when).string().substr(std::string("p.corrupt-").size());
}

std::vector<fs::path> AsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("profile.db.corrupt-"))
            found.push_back(entry.path().filename());
    std::sort(found.begin(), found.end());
    return found;
}

class PrefsDamagedProfile : public testing::TestWithParam<Damage>,
                            public prefs_test::StoreFixture {};

TEST_P(PrefsDamagedProfile, OpensAndKeepsTheOldFile) {
    const Damage& damage = GetParam();
    damage.apply(*this);
    if (HasFatalFailure()) return;
    bool hadLog = fs::exists(file().string() + "-wal");
    std::string before = Stamp(std::time(nullptr));
    auto store = Open();
    std::string after = Stamp(std::time(nullptr));

    EXPECT_TRUE(store->persistent());
    if (!damage.movedAside) {
        if (damage.logged) {
            ASSERT_EQ(log().size(), 1u);
            EXPECT_NE(log()[0].find(damage.logged), std::string::npos) << log()[0];
            EXPECT_FALSE(store->notice().empty());
        } else {
            EXPECT_TRUE(log().empty()) << log().front();
        }
        EXPECT_TRUE(AsideFiles(dir()).empty());
        if (std::string(damage.name) != "EmptyFile") {
            EXPECT_EQ(store->Entries().size(), 400u);
        }
        return;
    }

    // Whatever could be read is kept, exactly as it was written.
    for (const prefs::Entry& e : store->Entries()) {
        ASSERT_TRUE(e.key.starts_with("Key")) << e.key;
        int n = std::stoi(e.key.substr(3));
        EXPECT_EQ(e.s, std::string(64, 'a' + n % 26)) << e.key;
    }
    EXPECT_LT(store->Entries().size(), 400u);
    EXPECT_NE(store->notice().find("put aside as profile.db.corrupt-"), std::string::npos)
        << store->notice();
    ASSERT_EQ(log().size(), 1u);
    EXPECT_NE(log()[0].find("moved aside as profile.db.corrupt-"), std::string::npos) << log()[0];

    auto aside = AsideFiles(dir());
    ASSERT_FALSE(aside.empty());
    std::smatch m;
    std::string name = aside[0].string();
    ASSERT_TRUE(std::regex_match(name, m, std::regex(R"(profile\.db\.corrupt-(\d{8}-\d{6}))")))
        << name;
    EXPECT_GE(m[1].str(), before);
    EXPECT_LE(m[1].str(), after);
    EXPECT_NE(log()[0].find(name), std::string::npos);
    // The log and index go with the file (SQLite may have made them while trying it).
    const std::vector<fs::path> withCompanions{name, name + "-shm", name + "-wal"};
    if (hadLog) {
        EXPECT_EQ(aside, withCompanions);
        EXPECT_EQ(prefs_test::ReadFile(dir() / (name + "-wal")), "log");
    }
    for (const auto& p : aside)
        EXPECT_NE(std::find(withCompanions.begin(), withCompanions.end(), p), withCompanions.end())
            << p;

    // The fresh profile works and lasts.
    store->SetInt("Coin", 10);
    store.reset();
    EXPECT_EQ(Open()->GetInt("Coin"), 10);
    EXPECT_EQ(log().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(PrefStore, PrefsDamagedProfile, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

class PrefsUnusablePlace : public testing::Test, public prefs_test::StoreFixture {};

TEST_F(PrefsUnusablePlace, MovedAsideKeepsTheBytes) {
    const std::string garbage(3000, '\x5A');
    prefs_test::WriteFile(file(), garbage);
    Open();
    auto aside = AsideFiles(dir());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(prefs_test::ReadFile(dir() / aside[0]), garbage);
}

TEST_F(PrefsUnusablePlace, SecondDamageInTheSameSecondGetsItsOwnName) {
    prefs_test::WriteFile(file(), std::string(3000, '1'));
    Open();
    fs::remove(file());
    prefs_test::WriteFile(file(), std::string(3000, '2'));
    Open();
    auto aside = AsideFiles(dir());
    ASSERT_EQ(aside.size(), 2u);
    std::string contents = prefs_test::ReadFile(dir() / aside[0]).substr(0, 1) +
                           prefs_test::ReadFile(dir() / aside[1]).substr(0, 1);
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, "12");
}

// A folder that cannot be created (a file is in the way): the session still has a store.
TEST_F(PrefsUnusablePlace, FolderCannotBeCreated) {
    prefs_test::WriteFile(dir() / "blocker", "a file");
    std::vector<std::string> lines;
    prefs::PrefStore store(dir() / "blocker" / "profile",
                           [&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(store.persistent());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("this session only"), std::string::npos) << lines[0];
    store.SetInt("Coin", 5);
    store.SetString("Name", "n");
    EXPECT_EQ(store.GetInt("Coin"), 5);
    EXPECT_EQ(store.Entries().size(), 2u);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_EQ(lines.size(), 1u);
}

} // namespace
