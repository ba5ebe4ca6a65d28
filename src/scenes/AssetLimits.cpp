// The table of limits, and walking a file's JSON to the fields it names.
#include "scenes/AssetLimits.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace scenes {

using nlohmann::json;

namespace {

// Holds the allowed ranges of asset fields in one table and throws an AssetError at the first
// value outside its range. CheckAssetLimits picks a file's rows, Walk follows a row's dotted field
// through the JSON, and CheckValue compares what it reaches with the row. Absent fields and
// unexpected shapes along the way are passed over and left to the code that reads the file.
// ReadAssetJson runs the check on loading, CheckAssetFiles on the table's files in a directory. A
// new rule needs just a new row.
enum class Kind {
    Whole, // an integer
    Real,  // any finite number
    Count, // the number of entries of a list
};

// One rule of the table: which file, which field in it, and what that field may hold.
struct Limit {
    const char* file;
    // Dots between object keys; "*" stands for each member of an object, "[]" after a key for
    // each entry of that list.
    const char* field;
    Kind kind;
    // Both ends are allowed values. For a Count they bound the number of entries, and equal ends
    // demand an exact length.
    double min, max;
};

// 2^32 - 1, the largest unsigned 32-bit number. A double holds it exactly, so the comparison at
// the upper end is exact too.
constexpr double kSeedMax = 4294967295.0;

// Generous bounds: far past anything the game ships, well short of what would exhaust memory
// or time. Counts of lists that the game indexes by a fixed id are exact.
const Limit kLimits[] = {
    // The map scenes: two maps of 18 levels, terrain heights, scenery and tracks.
    {"layouts.json", "maps", Kind::Count, 2, 2},
    {"layouts.json", "maps[].seed", Kind::Whole, 0, kSeedMax},
    {"layouts.json", "maps[].terrain.samples", Kind::Whole, 2, 2049},
    {"layouts.json", "maps[].terrain.spacing", Kind::Real, 0.1, 100},
    {"layouts.json", "maps[].terrain.hillHeight", Kind::Real, 0, 1000},
    {"layouts.json", "maps[].terrain.detailHeight", Kind::Real, 0, 1000},
    {"layouts.json", "maps[].terrain.roughHeight", Kind::Real, 0, 1000},
    {"layouts.json", "maps[].terrain.rimHeight", Kind::Real, 0, 1000},
    {"layouts.json", "maps[].terrain.margin", Kind::Real, 0, 10000},
    {"layouts.json", "maps[].checkpoints.offroad", Kind::Whole, 1, 6},
    {"layouts.json", "maps[].checkpoints.rally", Kind::Whole, 1, 6},
    {"layouts.json", "maps[].scenery.count", Kind::Whole, 0, 20000},
    {"layouts.json", "maps[].scenery.rocks", Kind::Whole, 0, 20000},
    {"layouts.json", "maps[].scenery.woods", Kind::Whole, 0, 1000},
    {"layouts.json", "maps[].scenery.woodRadius", Kind::Real, 0, 1000},
    {"layouts.json", "maps[].scenery.woodShare", Kind::Real, 0, 1},
    {"layouts.json", "maps[].sky.fogStart", Kind::Real, 0, 100000},
    {"layouts.json", "maps[].sky.fogEnd", Kind::Real, 0, 100000},
    {"layouts.json", "maps[].sky.sunPitch", Kind::Real, -90, 90},
    {"layouts.json", "maps[].sky.sunYaw", Kind::Real, -360, 360},
    {"layouts.json", "maps[].layouts", Kind::Count, 18, 18},
    {"layouts.json", "maps[].layouts[].seed", Kind::Whole, 0, kSeedMax},
    {"layouts.json", "maps[].layouts[].lengthMetres", Kind::Real, 50, 20000},
    {"layouts.json", "maps[].layouts[].coinGroups", Kind::Whole, 0, 100},
    {"layouts.json", "maps[].layouts[].obstacles", Kind::Whole, 0, 1000},
    {"layouts.json", "maps[].layouts[].billboards", Kind::Whole, 0, 100},
    {"layouts.json", "roads.*.halfWidth", Kind::Real, 0.5, 50},
    {"layouts.json", "roads.*.minRadius", Kind::Real, 1, 10000},
    {"layouts.json", "roads.*.maxRadius", Kind::Real, 1, 10000},
    {"layouts.json", "roads.*.minSegment", Kind::Real, 1, 10000},
    {"layouts.json", "roads.*.maxSegment", Kind::Real, 1, 10000},
    {"layouts.json", "roads.*.straightChance", Kind::Real, 0, 1},
    {"layouts.json", "roads.*.bumpHeight", Kind::Real, 0, 20},
    {"layouts.json", "roads.*.bumpWavelength", Kind::Real, 0.5, 10000},
    {"layouts.json", "maps[].layouts[].features", Kind::Count, 0, 64},
    {"layouts.json", "roads.*.features.*.lengthMetres", Kind::Real, 1, 10000},
    {"layouts.json", "roads.*.features.*.height", Kind::Real, -100, 100},
    {"layouts.json", "roads.*.features.*.spreadMetres", Kind::Real, 0, 1000},
    {"layouts.json", "roads.*.features.*.fadeMetres", Kind::Real, 0, 1000},
    {"layouts.json", "roads.*.features.*.grip", Kind::Real, 0, 10},
    {"layouts.json", "roads.*.features.*.rollingResistance", Kind::Real, 0, 10},
    {"layouts.json", "roads.*.features.*.ploughDrag", Kind::Real, 0, 10},
    // Water over a car's axles is no ford.
    {"layouts.json", "roads.*.features.*.waterDepth", Kind::Real, 0, 1},
    // The fifteen cars of the garage (car ids 0 to 14) and their bodies and driving values.
    {"cars.json", "cars", Kind::Count, 1, 15},
    {"cars.json", "cars[].price", Kind::Whole, 0, 100000000},
    {"cars.json", "cars[].length", Kind::Real, 0.5, 20},
    {"cars.json", "cars[].width", Kind::Real, 0.5, 10},
    {"cars.json", "cars[].height", Kind::Real, 0.5, 10},
    {"cars.json", "cars[].floorHeight", Kind::Real, 0, 5},
    {"cars.json", "cars[].axleShift", Kind::Real, -5, 5},
    {"cars.json", "cars[].rimRadius", Kind::Real, 0.05, 2},
    {"cars.json", "cars[].massKg", Kind::Real, 50, 100000},
    {"cars.json", "cars[].wheelBase", Kind::Real, 0.5, 20},
    {"cars.json", "cars[].trackWidth", Kind::Real, 0.5, 10},
    {"cars.json", "cars[].wheelRadius", Kind::Real, 0.05, 3},
    {"cars.json", "cars[].wheelWidth", Kind::Real, 0.02, 3},
    {"cars.json", "cars[].maxEngineTorque", Kind::Real, 0, 1e6},
    {"cars.json", "cars[].brakeTorque", Kind::Real, 0, 1e6},
    {"cars.json", "cars[].handbrakeTorque", Kind::Real, 0, 1e6},
    {"cars.json", "cars[].maxSteerAngle", Kind::Real, 0, 89},
    {"cars.json", "cars[].grip", Kind::Real, 0, 100},
    {"cars.json", "cars[].dragArea", Kind::Real, 0, 100},
    {"cars.json", "cars[].driveType", Kind::Whole, 1, 2},
    {"cars.json", "cars[].finalDriveRatio", Kind::Real, 0.1, 100},
    {"cars.json", "cars[].suspension.distance", Kind::Real, 0.01, 3},
    {"cars.json", "cars[].suspension.spring", Kind::Real, 0, 1e8},
    {"cars.json", "cars[].suspension.damper", Kind::Real, 0, 1e7},
    {"cars.json", "cars[].suspension.targetPosition", Kind::Real, 0, 1},
    {"cars.json", "cars[].SteerAngle", Kind::Count, 1, 16},
    {"cars.json", "cars[].SteerAngle[]", Kind::Real, 0, 10},
    // The 36 levels' tables and the pictures painted for them.
    {"levels.json", "LevelRiward", Kind::Count, 36, 36},
    {"levels.json", "LevelRiward[]", Kind::Whole, 0, 10000000},
    {"levels.json", "Time_1nd", Kind::Count, 36, 36},
    {"levels.json", "Time_1nd[]", Kind::Whole, 0, 86400},
    {"levels.json", "Time_2nd", Kind::Count, 36, 36},
    {"levels.json", "Time_2nd[]", Kind::Whole, 0, 86400},
    {"levels.json", "Time_3nd", Kind::Count, 36, 36},
    {"levels.json", "Time_3nd[]", Kind::Whole, 0, 86400},
    {"levels.json", "BtnColor", Kind::Count, 0, 64},
    {"levels.json", "Einveronment_Level_Back", Kind::Count, 0, 64},
    {"levels.json", "Einveronment_Level_Back[].seed", Kind::Whole, 0, kSeedMax},
    {"interface.json", "loadingPhotos", Kind::Count, 0, 64},
    {"interface.json", "loadingPhotos[].seed", Kind::Whole, 0, kSeedMax},
    {"layouts_hud.json", "avatars", Kind::Count, 0, 256},
    // The plate editor: one key per letter, and exactly one cursor position and first text
    // per slot.
    {"garage.json", "plates.price", Kind::Whole, 0, 100000000},
    {"garage.json", "plates.letters", Kind::Count, 1, 40},
    {"garage.json", "plates.slots", Kind::Count, 8, 8},
    {"garage.json", "plates.slidePositions", Kind::Count, 8, 8},
    {"garage.json", "plates.slidePositions[]", Kind::Real, 0, 1},
};

// Twelve digits keep the table's large bounds readable: with the stream's default of six, kSeedMax
// would print as 4.29497e+09 instead of 4294967295.
std::string Number(double v) {
    std::ostringstream out;
    out.precision(12);
    out << v;
    return out.str();
}

// What a field of this kind must be, for the message.
std::string Wanted(const Limit& limit) {
    std::string range = "from " + Number(limit.min) + " to " + Number(limit.max);
    switch (limit.kind) {
    case Kind::Whole:
        return "a whole number " + range;
    case Kind::Real:
        return "a number " + range;
    case Kind::Count:
        // Bounds of 18 and 18 read "a list of 18 entries"; bounds of 1 and 15 keep the range
        // wording.
        return limit.min == limit.max ? "a list of " + Number(limit.min) + " entries"
                                      : "a list of " + range + " entries";
    }
    // Reached only by a value outside the enum; the cases above all return.
    return range;
}

// Does not return, and the callers count on that: CheckValue goes on to read a number straight
// after refusing what is not one.
[[noreturn]] void Refuse(const std::string& fileName, const std::string& path, const json& value,
                         const Limit& limit) {
    // A list is described by its length, since its contents would bury the message and the length
    // is what a Count rule is about.
    std::string shown =
        value.is_array() ? "a list of " + std::to_string(value.size()) + " entries" : value.dump();
    // 57 characters plus the three dots make exactly 60, so a long string or nested object cannot
    // flood the message.
    if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
    throw AssetError(fileName + ": " + path + " is " + shown + "; it must be " + Wanted(limit));
}

// Tests one value that Walk has reached; returning means it passed, and a failure leaves through
// Refuse.
void CheckValue(const std::string& fileName, const std::string& path, const json& value,
                const Limit& limit) {
    if (limit.kind == Kind::Count) {
        // Something other than a list fails as well, whatever it holds. With bounds of 18 and 18,
        // a list of 17 is refused just like one of 19.
        if (!value.is_array() || value.size() < limit.min || value.size() > limit.max)
            Refuse(fileName, path, value, limit);
        return;
    }
    // Strings, booleans and null are refused here, so a field that is present but null is not
    // treated as absent.
    if (!value.is_number()) Refuse(fileName, path, value, limit);
    double v = value.get<double>();
    // A whole number may be written with a fraction part of zero: 3.0 passes as 3, while 3.5 does
    // not.
    bool whole = value.is_number_integer() || (std::isfinite(v) && v == std::floor(v));
    // The finiteness test is needed beside the range test, because comparisons with NaN are false
    // and would let it through.
    if (!std::isfinite(v) || v < limit.min || v > limit.max ||
        (limit.kind == Kind::Whole && !whole))
        Refuse(fileName, path, value, limit);
}

// Follows `rest` (the field's remaining segments) from `node`, checking every field it reaches.
void Walk(const std::string& fileName, const json& node, std::string_view rest,
          const std::string& path, const Limit& limit) {
    // For "maps[].layouts[].seed" the first segment is "maps[]" and the remainder
    // "layouts[].seed". Each call uses up one segment, so the recursion is no deeper than the
    // field has segments, however deeply the JSON is nested.
    size_t dot = rest.find('.');
    std::string_view segment = rest.substr(0, dot);
    // Empty on the last segment, which is the sign below to check the value instead of walking
    // further.
    std::string_view after = dot == std::string_view::npos ? "" : rest.substr(dot + 1);
    bool eachEntry = segment.ends_with("[]");
    // The key is looked up without its "[]", so "maps[]" finds the member "maps".
    std::string key(eachEntry ? segment.substr(0, segment.size() - 2) : segment);
    if (!node.is_object()) return; // not the shape the reader expects; the reader says so
    // Every member gets the same rule. In "roads.*.halfWidth" each member of "roads" is entered
    // and its own halfWidth checked, so a new kind of road is covered without a new row.
    if (key == "*") {
        for (const auto& [name, member] : node.items()) {
            // `here` carries the real member name rather than "*", so the message names the exact
            // place. The first segment gets no leading dot.
            std::string here = path.empty() ? name : path + "." + name;
            if (after.empty())
                CheckValue(fileName, here, member, limit);
            else
                Walk(fileName, member, after, here, limit);
        }
        return;
    }
    auto it = node.find(key);
    if (it == node.end()) return; // the reader's default stands
    std::string here = path.empty() ? key : path + "." + key;
    if (!eachEntry) {
        if (after.empty()) return CheckValue(fileName, here, *it, limit);
        return Walk(fileName, *it, after, here, limit);
    }
    // An entry rule does not complain about a value that is no list; a Count row for the same key
    // does that, as "LevelRiward" does beside "LevelRiward[]".
    if (!it->is_array()) return;
    for (size_t i = 0; i < it->size(); ++i) {
        // The index is part of the path, counted from 0, as in "maps[1].layouts[4].seed".
        std::string entry = here + "[" + std::to_string(i) + "]";
        if (after.empty())
            CheckValue(fileName, entry, (*it)[i], limit);
        else
            Walk(fileName, (*it)[i], after, entry, limit);
    }
}

} // namespace

// Rows apply in table order and the first violation throws, so a list's Count row placed before
// its entry rows reports a wrong length first. The file name must equal the table's exactly; a
// name without rows passes unchecked.
void CheckAssetLimits(const std::string& fileName, const json& data) {
    for (const Limit& limit : kLimits)
        if (fileName == limit.file) Walk(fileName, data, limit.field, "", limit);
}

// Checks the files the table names without loading them into the game. An AssetError from one file
// ends the loop, so later files are not looked at in that run.
void CheckAssetFiles(const std::filesystem::path& assetsDir) {
    std::vector<std::string> checked;
    for (const Limit& limit : kLimits) {
        // A file has many rows but is parsed once. The names already handled are remembered, so
        // its rows need not stand together in the table.
        if (std::find(checked.begin(), checked.end(), limit.file) != checked.end()) continue;
        checked.emplace_back(limit.file);
        std::ifstream in(assetsDir / limit.file);
        json data = json::parse(in, nullptr, false);
        // A file that cannot be opened or parsed is skipped without a message here; ReadAssetJson
        // is what logs such a file.
        if (in && !data.is_discarded()) CheckAssetLimits(limit.file, data);
    }
}

} // namespace scenes
