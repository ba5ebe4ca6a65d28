// The include boundaries: which unit may reach which outside library, read from the compiler's
// include tree the way the boundary check reads it.
#include "tools/IncludeRules.h"

#include <gtest/gtest.h>

namespace {

// Paths under this prefix count as the tree's own. A breach through such a header is reported
// without the prefix, as "src/...", while an outside header keeps its full path.
constexpr const char* kRoot = "/home/dev/kestrion/";

// One unit with its include report and the breach expected of it. With an empty library the
// through field is never compared.
struct BoundaryCase {
    const char* unit;
    const char* tree;    // the compiler's -H report
    const char* library; // the one breach expected, or "" for none
    const char* through;
};

TEST(IncludeBoundaries, EachUnitReachesOnlyTheLibrariesOfItsFolder) {
    // A breach names the unit's own direct include, not the last header before the library. In the
    // first case gl.h sits at depth three below SceneRenderer.h, yet the expected culprit is
    // BenchFrames.h, the one-dot line that starts that branch.
    const BoundaryCase cases[] = {
        // Reached through one of the tree's own headers.
        {"src/main.cpp",
         ". /home/dev/kestrion/src/app/Game.h\n"
         ". /home/dev/kestrion/src/platform/desktop/BenchFrames.h\n"
         ".. /home/dev/kestrion/src/platform/desktop/SceneRenderer.h\n"
         "... /usr/include/GL/gl.h\n",
         "OpenGL", "src/platform/desktop/BenchFrames.h"},
        {"src/flow/LevelManager.cpp", ". /usr/include/bullet/btBulletDynamicsCommon.h\n", "Bullet",
         "/usr/include/bullet/btBulletDynamicsCommon.h"},
        {"src/scenes/GameScenes.cpp", ". /usr/include/SDL2/SDL.h\n", "SDL",
         "/usr/include/SDL2/SDL.h"},
        {"src/platform/headless/Runner.cpp", ". /usr/include/x86_64-linux-gnu/curl/curl.h\n",
         "curl", "/usr/include/x86_64-linux-gnu/curl/curl.h"},
        {"src/app/Game.cpp",
         ". /home/dev/kestrion/src/platform/prefs/Sqlite.h\n.. /usr/include/sqlite3.h\n", "SQLite",
         "src/platform/prefs/Sqlite.h"},
        {"src/menu/MenuText.cpp", ". /usr/include/fribidi/fribidi.h\n", "FriBidi",
         "/usr/include/fribidi/fribidi.h"},
        {"src/platform/physics/Rigidbody.cpp", ". /usr/include/SDL2/SDL_timer.h\n", "SDL",
         "/usr/include/SDL2/SDL_timer.h"},
        // Each library's own folder.
        {"src/platform/desktop/GlWindow.cpp",
         ". /usr/include/SDL2/SDL.h\n.. /usr/include/GL/gl.h\n", "", ""},
        {"src/platform/vehicle/RaycastVehicle.cpp",
         ". /usr/include/bullet/btBulletCollisionCommon.h\n", "", ""},
        {"server/lib/SqliteConnection.cpp", ". /usr/include/sqlite3.h\n", "", ""},
        {"src/platform/text/RtlShaper.cpp", ". /usr/include/fribidi/fribidi.h\n", "", ""},
        // The standard library and the tree's own headers are no library, whatever their names.
        {"src/flow/Gl.cpp",
         ". /usr/include/c++/12/vector\n. /home/dev/kestrion/src/flow/GL/curl/Thing.h\n"
         "warning: a compiler note, no include\n",
         "", ""},
    };
    for (const BoundaryCase& c : cases) {
        SCOPED_TRACE(c.unit);
        auto breaches =
            boundaries::FindBreaches(c.unit, boundaries::ParseIncludeTree(c.tree), kRoot);
        // An empty string begins with its terminating zero, so this picks the cases that allow the
        // include.
        if (*c.library == 0) {
            // The message is evaluated only when the check fails, which means there is a first
            // breach to name. With an empty list front() is never called.
            EXPECT_TRUE(breaches.empty()) << breaches.front().library;
            continue;
        }
        // This has to be fatal because the next lines index the first breach. A failure here ends
        // the whole test, so the cases after it do not run.
        ASSERT_EQ(breaches.size(), 1u);
        EXPECT_EQ(breaches[0].library, c.library);
        EXPECT_EQ(breaches[0].through, c.through);
    }
}

TEST(IncludeBoundaries, OneLinePerLibraryAndFirstInclude) {
    auto tree =
        boundaries::ParseIncludeTree(". /home/dev/kestrion/src/platform/desktop/GlWindow.h\n"
                                     ".. /usr/include/SDL2/SDL.h\n"
                                     "... /usr/include/SDL2/SDL_video.h\n"
                                     ".. /usr/include/GL/gl.h\n"
                                     ". /usr/include/SDL2/SDL_events.h\n");
    auto breaches = boundaries::FindBreaches("src/flow/Drive.cpp", tree, kRoot);
    ASSERT_EQ(breaches.size(), 3u);
    // Library and culprit are joined so that one comparison checks both. The breaches are expected
    // in the order in which the tree first meets them.
    EXPECT_EQ(breaches[0].library + " " + breaches[0].through,
              "SDL src/platform/desktop/GlWindow.h");
    EXPECT_EQ(breaches[1].library + " " + breaches[1].through,
              "OpenGL src/platform/desktop/GlWindow.h");
    EXPECT_EQ(breaches[2].library + " " + breaches[2].through,
              "SDL /usr/include/SDL2/SDL_events.h");
}

} // namespace
