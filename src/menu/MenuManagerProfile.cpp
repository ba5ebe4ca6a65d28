// The profile on the menu and its editor: the player's name, picture and name alignment.
#include "foundation/ProfileKeys.h"
#include "menu/MenuManager.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

namespace {
constexpr char kDefaultName[] = "OffRoad";
} // namespace

// Falls back to the first picture for an id outside the list, and to null when there are no
// pictures at all.
std::shared_ptr<engine::Sprite> MenuManager::Picture(int id) const {
    if (id >= 0 && id < static_cast<int>(ProfileImages.size())) return ProfileImages[id];
    return ProfileImages.empty() ? nullptr : ProfileImages[0];
}

void MenuManager::RestoreName() {
    auto& prefs = engine().prefs();
    if (prefs.HasKey(keys::UserName)) {
        if (PlayerName) PlayerName->text = prefs.GetString(keys::UserName);
        return;
    }
    // Reached only while no name is stored. Storing the default makes the key exist, so the left
    // alignment set below is not forced on the player again at later starts.
    if (PlayerName) PlayerName->text = kDefaultName;
    prefs.SetString(keys::UserName, kDefaultName);
    ProfileAlignment(1);
}

void MenuManager::ProfileManager(int num) {
    auto& prefs = engine().prefs();
    switch (num) {
    case 4:
        // Opening falls through to the restore, so the editor begins with the stored picture and
        // not with a choice left over from an edit that was closed unsaved.
        SetPanel("ProfileMenuIntro", "ProfileMenuExtro", true);
        [[fallthrough]];
    case 3: {
        RestoreName();
        const int stored = prefs.HasKey(keys::ProfImadeId) ? prefs.GetInt(keys::ProfImadeId) : 0;
        // Sets the editor's picture and ProfImageId; the next line sets the one on the menu. With
        // six pictures, a stored 9 shows picture 0 in both places.
        ProfileChange(stored);
        if (ProfileImage) ProfileImage->sprite = Picture(stored);
        break;
    }
    case 0: {
        const std::string typed = UserName ? UserName->text() : std::string();
        // An empty field means the name stays: RestoreName puts the stored one back.
        if (!typed.empty()) {
            if (PlayerName) PlayerName->text = typed;
            prefs.SetString(keys::UserName, typed);
        } else {
            RestoreName();
        }
        // ProfileChange has already limited this id to the list.
        prefs.SetInt(keys::ProfImadeId, ProfImageId);
        if (ProfileImage) ProfileImage->sprite = Picture(ProfImageId);
        SetPanel("ProfileMenuIntro", "ProfileMenuExtro", false);
        // Emptied so that the next save without typing counts as no change of name.
        if (UserName) UserName->SetText("");
        break;
    }
    case 2:
        SetPanel("ProfileMenuIntro", "ProfileMenuExtro", false);
        break;
    default:
        break;
    }
}

// A picture id outside the list shows and keeps picture 0, so a save never stores it.
void MenuManager::ProfileChange(int num) {
    const bool known = num >= 0 && num < static_cast<int>(ProfileImages.size());
    ProfImageId = known ? num : 0;
    if (CurrentImage) CurrentImage->sprite = Picture(ProfImageId);
}

// The buttons' numbers are not the stored ones: left is 1 and stores 1, centre is 2 and stores 0,
// right is 3 and stores 2. After any of them, or 0, the stored value is read back and applied.
void MenuManager::ProfileAlignment(int num) {
    auto& prefs = engine().prefs();
    switch (num) {
    case 1:
        prefs.SetInt(keys::ProfileAlignment, 1);
        break;
    case 2:
        prefs.SetInt(keys::ProfileAlignment, 0);
        break;
    case 3:
        prefs.SetInt(keys::ProfileAlignment, 2);
        break;
    case 0:
        break;
    default:
        // An unknown number changes neither the profile nor the screen.
        return;
    }
    int stored = prefs.GetInt(keys::ProfileAlignment);
    // A value outside 0 to 2 is repaired in the profile as well: a stored 7 becomes 1, left.
    // ApplyAlignment relies on this, since it indexes its arrays without a check.
    if (stored < 0 || stored > 2) {
        stored = 1;
        prefs.SetInt(keys::ProfileAlignment, stored);
    }
    ApplyAlignment(stored);
}

void MenuManager::ApplyAlignment(int stored) {
    const engine::TextAnchor anchors[3] = {engine::TextAnchor::MiddleCenter,
                                           engine::TextAnchor::MiddleLeft,
                                           engine::TextAnchor::MiddleRight};
    if (PlayerName) PlayerName->alignment = anchors[stored];
    if (NameInputText) NameInputText->alignment = anchors[stored];
    // Same order as the anchors: centre, left, right. A stored 2 therefore aligns right and
    // highlights the right button.
    engine::Ref<engine::Image>* buttons[3] = {&AlignmentMiddleBtn, &AlignmentLeftBtn,
                                              &AlignmentRightBtn};
    for (int i = 0; i < 3; ++i)
        if (*buttons[i]) (*buttons[i])->color = i == stored ? SelectColor : DefultColor;
}

} // namespace kestrion
