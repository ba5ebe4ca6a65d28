// The four groups of level ids and what each shows: map scene, number, title, background and
// button colour.
#pragma once

#include <optional>

namespace kestrion {

inline constexpr int kLevelCount = 36;
inline constexpr char kOffRoadTitle[] = "ﺩﻭﺮﻓﺁ ﻪﻠﺣﺮﻣ";
inline constexpr char kRallyTitle[] = "ﯽﻟﺍﺭ ﻪﻠﺣﺮﻣ";

struct LevelGroup {
    int firstId;     // the group's first level id
    int mapScene;    // build index of the map scene holding it
    bool rally;      // otherwise off-road
    int background;  // index into Einveronment_Level_Back
    int buttonColor; // index into BtnColor of an open button
    int mapFirstId;  // the first level id of its map scene
    int ShownNumber(int id) const { return id - firstId + 1; }
    // Which of its map scene's layouts (start, finish, level object) the level is.
    int IndexOnMap(int id) const { return id - mapFirstId; }
    const char* Title() const { return rally ? kRallyTitle : kOffRoadTitle; }
};

// Empty for ids outside 0..35.
inline std::optional<LevelGroup> GroupOf(int id) {
    if (id < 0 || id >= kLevelCount) return std::nullopt;
    if (id < 12) return LevelGroup{0, 2, false, 0, 1, 0};
    if (id < 18) return LevelGroup{12, 2, true, 1, 3, 0};
    if (id < 30) return LevelGroup{18, 3, false, 2, 2, 18};
    return LevelGroup{30, 3, true, 3, 4, 18};
}

} // namespace kestrion
