// Which outside libraries each folder of the tree may reach through its includes, and the
// reading of the compiler's include tree (-H) that shows what a unit does reach. The engine
// layer alone wraps the outside libraries, each in its own folder: SDL and OpenGL only in the
// desktop backend (with fontconfig and Xlib), Bullet in physics and vehicle, SQLite in prefs and
// the server, curl in http, FriBidi in text. Everything else (the game folders, the scenes, the
// app, the rest of the engine) reaches none of them, directly or through another header.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace boundaries {

struct Library {
    std::string name;
    std::vector<std::string> pathMarks;      // a header path containing one of these is its
    std::vector<std::string> allowedFolders; // source folders (from the root, with '/') that may
};

inline const std::vector<Library>& Libraries() {
    static const std::vector<Library> libraries = {
        {"SDL", {"/SDL2/"}, {"src/platform/desktop/"}},
        {"OpenGL", {"/GL/", "/EGL/", "/KHR/", "/GLES"}, {"src/platform/desktop/"}},
        {"Bullet", {"/bullet/"}, {"src/platform/physics/", "src/platform/vehicle/"}},
        {"SQLite", {"/sqlite3.h", "/sqlite3ext.h"}, {"src/platform/prefs/", "server/"}},
        {"curl", {"/curl/"}, {"src/platform/http/"}},
        {"FriBidi", {"/fribidi/"}, {"src/platform/text/"}},
        {"fontconfig", {"/fontconfig/"}, {"src/platform/desktop/"}},
        {"X11", {"/X11/"}, {"src/platform/desktop/"}},
    };
    return libraries;
}

// The library an included file belongs to; none for the tree's own files (below `root`).
inline const Library* LibraryOf(std::string_view header, std::string_view root) {
    if (!root.empty() && header.substr(0, root.size()) == root) return nullptr;
    for (const Library& library : Libraries())
        for (const std::string& mark : library.pathMarks)
            if (header.find(mark) != std::string_view::npos) return &library;
    return nullptr;
}

inline bool MayReach(std::string_view unit, const Library& library) {
    for (const std::string& folder : library.allowedFolders)
        if (unit.substr(0, folder.size()) == folder) return true;
    return false;
}

// One line of the include tree: its depth (1 = included by the unit itself) and the file.
struct Include {
    int depth = 0;
    std::string path;
};

// The compiler's -H report: ". a.h", ".. b.h" and so on; other lines (warnings, notes) are not
// part of the tree.
inline std::vector<Include> ParseIncludeTree(std::string_view report) {
    std::vector<Include> tree;
    while (!report.empty()) {
        size_t end = report.find('\n');
        std::string_view line = report.substr(0, end);
        report = end == std::string_view::npos ? std::string_view{} : report.substr(end + 1);
        size_t dots = line.find_first_not_of('.');
        if (dots == 0 || dots == std::string_view::npos || line[dots] != ' ') continue;
        tree.push_back({static_cast<int>(dots), std::string(line.substr(dots + 1))});
    }
    return tree;
}

// A unit reaching a library it may not: the library's header, and the unit's own include the
// chain starts from (the header itself when the unit includes it directly).
struct Breach {
    std::string library, header, through;
};

// `unit` relative to the root, `root` ending in '/'.
inline std::vector<Breach> FindBreaches(std::string_view unit, const std::vector<Include>& tree,
                                        std::string_view root) {
    std::vector<Breach> breaches;
    std::string through;
    std::vector<std::string> reported;
    for (const Include& include : tree) {
        if (include.depth == 1) {
            through = include.path;
            if (through.substr(0, root.size()) == root) through.erase(0, root.size());
        }
        const Library* library = LibraryOf(include.path, root);
        if (!library || MayReach(unit, *library)) continue;
        // One line per library and first include is enough to find the fault.
        std::string key = library->name + " " + through;
        bool seen = false;
        for (const std::string& r : reported)
            seen = seen || r == key;
        if (seen) continue;
        reported.push_back(key);
        breaches.push_back({library->name, include.path, through});
    }
    return breaches;
}

} // namespace boundaries
