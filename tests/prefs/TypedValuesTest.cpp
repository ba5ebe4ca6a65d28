// The store's value semantics: types, replacing, deleting, defaults, and the same answers again
// after the store is reopened from its file.
#include "PrefsTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>

namespace {

using prefs::Value;

// Defaults that no case stores, so a default cannot pass for a stored value.
constexpr int32_t kIntDefault = -77;
constexpr float kFloatDefault = -7.25f;
const std::string kStringDefault = "none";

struct Step {
    enum Kind { SetInt, SetFloat, SetString, Delete, DeleteAll } kind;
    std::string key;
    // The default holds an int32_t; Delete and DeleteAll leave it unread.
    Value value = 0;
};

// std::get throws when a step's kind and its value's type disagree, so a row such as {SetFloat,
// "K", 3} fails its test instead of storing a converted number.
void Apply(prefs::PrefStore& store, const Step& step) {
    switch (step.kind) {
    case Step::SetInt:
        store.SetInt(step.key, std::get<int32_t>(step.value));
        break;
    case Step::SetFloat:
        store.SetFloat(step.key, std::get<float>(step.value));
        break;
    case Step::SetString:
        store.SetString(step.key, std::get<std::string>(step.value));
        break;
    case Step::Delete:
        store.DeleteKey(step.key);
        break;
    case Step::DeleteAll:
        store.DeleteAll();
        break;
    }
}

// What every reader sees for `key` when it holds `expected` (or nothing).
void ExpectReads(const prefs::PrefStore& store, const std::string& key,
                 const std::optional<Value>& expected) {
    // At most one of the three pointers is set, and a null one means that type's reader must give
    // its default. For an expected 1500, `i` points at it while `f` and `s` are null, so GetInt
    // must return 1500, GetFloat -7.25 and GetString "none".
    const auto* i = expected ? std::get_if<int32_t>(&*expected) : nullptr;
    const auto* f = expected ? std::get_if<float>(&*expected) : nullptr;
    const auto* s = expected ? std::get_if<std::string>(&*expected) : nullptr;
    EXPECT_EQ(store.HasKey(key), expected.has_value());
    EXPECT_EQ(store.GetInt(key, kIntDefault), i ? *i : kIntDefault);
    EXPECT_EQ(store.GetFloat(key, kFloatDefault), f ? *f : kFloatDefault);
    EXPECT_EQ(store.GetString(key, kStringDefault), s ? *s : kStringDefault);
    // Without a default argument, an absent key or one of another type reads as 0, 0.f or "". A
    // stored zero or empty string looks the same here, so it is HasKey and the calls with unusual
    // defaults above that tell them apart.
    EXPECT_EQ(store.GetInt(key), i ? *i : 0);
    EXPECT_EQ(store.GetFloat(key), f ? *f : 0.f);
    EXPECT_EQ(store.GetString(key), s ? *s : "");
}

struct Case {
    const char* name;
    std::vector<Step> steps;
    // A key paired with nullopt must be absent after the steps; keys not listed here are not
    // checked.
    std::vector<std::pair<std::string, std::optional<Value>>> expected;
};

// The type of a literal picks the type stored: 1500 is an int, 0.1f a float. Names become part of
// the test names, so they must be unique and made of letters, digits or underscores. In the last
// row "1" + "12" and "11" + "2" both give the key Rims112, so the second write replaces 3 with 0.
const Case kCases[] = {
    {"IntIsReadOnlyAsInt", {{Step::SetInt, "Coin", 1500}}, {{"Coin", 1500}}},
    {"FloatIsReadOnlyAsFloat", {{Step::SetFloat, "Sens", 0.1f}}, {{"Sens", 0.1f}}},
    {"StringIsReadOnlyAsString",
     {{Step::SetString, "Name", std::string("Kian")}},
     {{"Name", std::string("Kian")}}},
    {"IntOverwritesInt", {{Step::SetInt, "Coin", 1}, {Step::SetInt, "Coin", -2}}, {{"Coin", -2}}},
    {"FloatReplacesInt", {{Step::SetInt, "K", 3}, {Step::SetFloat, "K", 2.5f}}, {{"K", 2.5f}}},
    {"StringReplacesFloat",
     {{Step::SetFloat, "K", 2.5f}, {Step::SetString, "K", std::string("x")}},
     {{"K", std::string("x")}}},
    {"IntReplacesString",
     {{Step::SetString, "K", std::string("x")}, {Step::SetInt, "K", 0}},
     {{"K", 0}}},
    {"AbsentKeyGivesDefaults", {}, {{"Never", std::nullopt}}},
    {"EmptyStringIsAValue", {{Step::SetString, "K", std::string()}}, {{"K", std::string()}}},
    {"DeleteMakesAbsent",
     {{Step::SetInt, "A", 1}, {Step::SetInt, "B", 2}, {Step::Delete, "A"}},
     {{"A", std::nullopt}, {"B", 2}}},
    {"DeleteOfAbsentKeyChangesNothing",
     {{Step::SetInt, "A", 1}, {Step::Delete, "Z"}},
     {{"A", 1}, {"Z", std::nullopt}}},
    {"DeleteAllEmpties",
     {{Step::SetInt, "A", 1}, {Step::SetFloat, "B", 1.f}, {Step::DeleteAll, ""}},
     {{"A", std::nullopt}, {"B", std::nullopt}}},
    {"WriteAfterDeleteAll",
     {{Step::SetInt, "A", 1}, {Step::DeleteAll, ""}, {Step::SetString, "A", std::string("b")}},
     {{"A", std::string("b")}}},
    {"KeysAreCaseSensitive",
     {{Step::SetInt, "coin", 1}, {Step::SetInt, "Coin", 2}},
     {{"coin", 1}, {"Coin", 2}, {"COIN", std::nullopt}}},
    {"ComposedKeysShareOneValue",
     {{Step::SetInt, "Rims" + std::to_string(1) + std::to_string(12), 3},
      {Step::SetInt, "Rims" + std::to_string(11) + std::to_string(2), 0}},
     {{"Rims112", 0}}},
};

class PrefsTypedValues : public testing::TestWithParam<Case>, public prefs_test::StoreFixture {};

TEST_P(PrefsTypedValues, WhileOpenAndAfterReopening) {
    const Case& c = GetParam();
    {
        // This store lives in a block of its own so that it is closed before the second pass; what
        // the reopened store answers then has to come from the file.
        auto store = Open();
        for (const Step& step : c.steps)
            Apply(*store, step);
        SCOPED_TRACE("while open");
        for (const auto& [key, value] : c.expected)
            ExpectReads(*store, key, value);
    }
    auto reopened = Open();
    SCOPED_TRACE("after reopening");
    for (const auto& [key, value] : c.expected)
        ExpectReads(*reopened, key, value);
    // Both stores report into the same log, so this covers the first opening, the steps and the
    // reopening.
    EXPECT_TRUE(log().empty());
}

INSTANTIATE_TEST_SUITE_P(PrefStore, PrefsTypedValues, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class PrefsStoredValues : public testing::Test, public prefs_test::StoreFixture {};

TEST_F(PrefsStoredValues, FloatsKeepEveryBit) {
    // Values where a detour through text or a narrower range would show: a negative zero, the
    // smallest subnormal, both infinities, 16777216 (2^24, beyond which floats skip integers), and
    // 123456.789, which as a float is really 123456.7890625.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.f / 3.f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            16777216.f,
                            123456.789f};
    {
        auto store = Open();
        for (size_t n = 0; n < std::size(floats); ++n)
            store->SetFloat("F" + std::to_string(n), floats[n]);
    }
    auto store = Open();
    // Bits are compared because == would accept 0.0 for -0.0, although their patterns are 0 and
    // 0x80000000.
    for (size_t n = 0; n < std::size(floats); ++n)
        EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("F" + std::to_string(n))),
                  std::bit_cast<uint32_t>(floats[n]))
            << "float " << floats[n];
}

TEST_F(PrefsStoredValues, ValuesSetSoonAreReadAtOnceAndReachTheFileInOrder) {
    auto store = Open();
    // The last round sets 100 - 100 = 0, so reading 0 shows that the newest value wins. The
    // default of -1 keeps a missing key from passing as that 0.
    for (int i = 1; i <= 100; ++i)
        store->SetFloatSoon("Fuel", 100.f - static_cast<float>(i));
    EXPECT_FLOAT_EQ(store->GetFloat("Fuel", -1), 0.f);
    store->Pump(); // before the interval is up: in memory only
    // A second store on the same folder sees what has reached the file, not what the first still
    // holds in memory.
    EXPECT_FALSE(Open()->HasKey("Fuel"));
    // The extra 50 ms put the next Pump clearly past the interval.
    std::this_thread::sleep_for(prefs::PrefStore::kLazyWriteInterval +
                                std::chrono::milliseconds(50));
    store->Pump();
    EXPECT_FLOAT_EQ(Open()->GetFloat("Fuel", -1), 0.f);

    // An ordinary write takes them along first; a delete after them wins; closing writes the
    // rest.
    store->SetFloatSoon("Fuel", 42);
    store->SetInt("Coin", 7);
    {
        auto other = Open();
        EXPECT_FLOAT_EQ(other->GetFloat("Fuel", -1), 42.f);
        EXPECT_EQ(other->GetInt("Coin"), 7);
    }
    // If the waiting 5 were written after the delete, the key would come back; the delete has to
    // cancel it or follow it.
    store->SetFloatSoon("Fuel", 5);
    store->DeleteKey("Fuel");
    EXPECT_FALSE(Open()->HasKey("Fuel"));
    // No Pump comes between this and the reset, so the 3 is left for closing to write.
    store->SetFloatSoon("Fuel", 3);
    store.reset();
    EXPECT_FLOAT_EQ(Open()->GetFloat("Fuel", -1), 3.f);
    EXPECT_TRUE(log().empty());
}

TEST_F(PrefsStoredValues, NaNStaysAFloatNaN) {
    // The temporary store closes at the end of this statement. SQLite turns a NaN bound as a
    // double into NULL, so the float type has to survive apart from the number.
    Open()->SetFloat("F", std::numeric_limits<float>::quiet_NaN());
    auto store = Open();
    // NaN equals nothing, not even itself, hence isnan; the default 1.f makes a lost key fail.
    EXPECT_TRUE(std::isnan(store->GetFloat("F", 1.f)));
    EXPECT_EQ(store->GetInt("F", 5), 5);
}

TEST_F(PrefsStoredValues, IntsAndStringsKeepEveryByte) {
    const std::string shaped = "\xEF\xBB\xB3\xEF\xBA\x8E\xEF\xBB\xA3"; // presentation forms
    // The length is needed: built from the literal alone, the string would end at the NUL and hold
    // just "a".
    const std::string withNul("a\0b", 3);
    // Longer than SQLite's largest page (65536 bytes), so the value cannot fit on a single page.
    const std::string large(200000, 'x');
    {
        auto store = Open();
        store->SetInt("Min", std::numeric_limits<int32_t>::min());
        store->SetInt("Max", std::numeric_limits<int32_t>::max());
        store->SetString("Shaped", shaped);
        store->SetString("Nul", withNul);
        store->SetString("Large", large);
        store->SetString(shaped, "a key in Persian");
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("Min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("Max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store->GetString("Shaped"), shaped);
    EXPECT_EQ(store->GetString("Nul"), withNul);
    EXPECT_EQ(store->GetString("Large"), large);
    EXPECT_EQ(store->GetString(shaped), "a key in Persian");
}

TEST_F(PrefsStoredValues, EntriesAreSortedByKeyWithTheirTypes) {
    auto store = Open();
    // Written in the order b, c, a, so neither insertion order nor its reverse passes for sorted.
    store->SetString("b", "two");
    store->SetFloat("c", 3.5f);
    store->SetInt("a", 1);
    auto entries = store->Entries();
    // Fatal, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].type, prefs::ValueType::Int);
    EXPECT_EQ(entries[0].i, 1);
    EXPECT_EQ(entries[1].key, "b");
    EXPECT_EQ(entries[1].type, prefs::ValueType::String);
    EXPECT_EQ(entries[1].s, "two");
    EXPECT_EQ(entries[2].key, "c");
    EXPECT_EQ(entries[2].type, prefs::ValueType::Float);
    EXPECT_EQ(entries[2].f, 3.5f);
}

TEST_F(PrefsStoredValues, PathIsProfileDbInTheFolder) {
    auto store = Open();
    EXPECT_EQ(store->path(), file());
    EXPECT_TRUE(store->persistent());
    EXPECT_TRUE(std::filesystem::exists(file()));
}

TEST_F(PrefsStoredValues, CreatesMissingFolders) {
    auto nested = dir() / "a" / "b";
    // Neither folder exists yet. This temporary store closes at the end of the statement, so the
    // next line reads the value back through a new one.
    prefs::PrefStore(nested).SetInt("K", 4);
    EXPECT_EQ(prefs::PrefStore(nested).GetInt("K"), 4);
}

// Other tools reading the file see plain SQL types: INTEGER, REAL (the float's exact double)
// and TEXT, each with its type code.
TEST_F(PrefsStoredValues, FileHoldsSqlTypesWithATypeColumn) {
    {
        auto store = Open();
        store->SetInt("I", 7);
        store->SetFloat("F", 0.1f);
        store->SetString("S", "s");
    }
    // The block above has closed the store, so this reads a finished file through SQLite directly,
    // without the store's own reading code.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    // typeof gives the storage class SQLite really used for the value, whatever type the column
    // was declared with.
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT key, type, typeof(value), value FROM prefs ORDER BY key",
                                 -1, &select, nullptr),
              SQLITE_OK);
    std::vector<std::string> rows;
    // Copies the text at once, since SQLite's pointer is good only until the next step or
    // finalize.
    auto text = [&](int column) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, column)));
    };
    while (sqlite3_step(select) == SQLITE_ROW) {
        rows.push_back(text(0) + " " + text(1) + " " + text(2));
        if (text(0) == "F") {
            // 0.1f widened to a double is about 0.10000000149, not 0.1; the file must hold that
            // exact number, or narrowing it again might not give the same float.
            EXPECT_EQ(sqlite3_column_double(select, 3), static_cast<double>(0.1f));
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    // The middle number is the type code: 0 for an int, 1 for a float, 2 for a string.
    EXPECT_EQ(rows, (std::vector<std::string>{"F 1 real", "I 0 integer", "S 2 text"}));
}

// Rows in profile.db itself, without its log: what checkpoints have copied so far. The copy
// may catch a checkpoint half done, which reads as nothing copied yet.
int RowsInTheFileAlone(const std::filesystem::path& file, const std::filesystem::path& scratch) {
    // The copy has a name of its own, so SQLite does not find the original's log beside it and
    // sees the main file's pages alone. A failed copy sets `error` and ends as 0 rows instead of
    // throwing, so callers can simply try again.
    std::error_code error;
    std::filesystem::copy_file(file, scratch, std::filesystem::copy_options::overwrite_existing,
                               error);
    sqlite3* db = nullptr;
    int rows = 0;
    if (!error &&
        sqlite3_open_v2(scratch.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* count = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &count, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW)
            rows = sqlite3_column_int(count, 0);
        // Finalizing a null statement does nothing, so this also serves when the prepare failed,
        // as when the table has not been copied yet.
        sqlite3_finalize(count);
    }
    // Outside the block because a failed open usually still leaves a handle to close; closing null
    // is harmless.
    sqlite3_close(db);
    return rows;
}

// The worker copies the log into the file while the store stays open and busy: after a
// thousand writes, even though writing never pauses.
TEST_F(PrefsStoredValues, WorkerCheckpointsAfterAThousandWrites) {
    // Must stay open throughout: closing copies the log too and would hide whether the worker did.
    auto store = Open();
    for (int n = 0; n < 1500; ++n)
        store->SetInt("Key" + std::to_string(n), n);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int rows = 0;
    // Writes about every 2 ms so that no pause sets off the copying, and looks at the file on each
    // tenth write. The deadline turns a worker that never copies into a failure instead of a hang.
    for (int n = 0; rows < 1000 && std::chrono::steady_clock::now() < deadline; ++n) {
        store->SetInt("Busy", n);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (n % 10 == 0) rows = RowsInTheFileAlone(file(), dir() / "copy.db");
    }
    // Not an exact count: the 1500 keys and "Busy" may be only partly copied when the loop stops.
    EXPECT_GE(rows, 1000);
}

// ...and a few writes once writing pauses.
TEST_F(PrefsStoredValues, WorkerCheckpointsWhenWritesPause) {
    auto store = Open();
    // Twenty writes are far below the thousand, and the loop below writes nothing, so the pause is
    // what has to bring the copy about.
    for (int n = 0; n < 20; ++n)
        store->SetInt("Key" + std::to_string(n), n);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int rows = 0;
    while (rows < 20 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        rows = RowsInTheFileAlone(file(), dir() / "copy.db");
    }
    // Exact this time: twenty different keys and no "Busy" row.
    EXPECT_EQ(rows, 20);
}

TEST_F(PrefsStoredValues, ClosingLeavesNoLog) {
    // The temporary store is opened, written and closed within this one statement.
    Open()->SetInt("K", 1);
    auto log = dir() / "profile.db-wal";
    // SQLite normally deletes the log when the last connection closes; an empty one is accepted as
    // well. The existence check comes first because file_size throws for a missing file.
    EXPECT_TRUE(!std::filesystem::exists(log) || std::filesystem::file_size(log) == 0);
}

} // namespace
