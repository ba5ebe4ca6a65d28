// What the menu, pause and photo builders read from assets/: the maker's links (settings.json),
// the menu texts, the name limit, the profile pictures, the photo filters and the share text
// pieces (menu.json). Plain values; the builders set them on the components.
#pragma once

#include "platform/engine/Math.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace scenes {

struct GameLinks {
    std::string telegram, instagram, contactEmail, storePage;
    std::string packageId, storeAppScheme, storeAppPackage;
    // The store app's page of this game: scheme + "://details?id=" + package id.
    std::string StoreDetailsLink() const;
};

struct PhotoFilter {
    std::string name;
    engine::Color tint = engine::Color::White();
    float saturation = 1, contrast = 1;
};

struct ProfilePictureStyle {
    engine::Color back, face;
};

struct MenuData {
    GameLinks links;
    int nameCharacterLimit = 16;
    std::vector<ProfilePictureStyle> pictures;
    std::vector<PhotoFilter> filters;
    std::string sharePraise, shareTitle, shareDownload; // logical-order Persian
    std::map<std::string, std::string> texts;           // shaped player texts

    const std::string& Text(const std::string& name) const;
    // The three lines a shared picture carries: praise and title, the download caption, the
    // store page.
    std::string ShareText() const;
};

// Missing or malformed entries are logged and leave the defaults.
MenuData LoadMenuData(engine::Engine& engine);

} // namespace scenes
