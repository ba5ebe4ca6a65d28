// The main menu through the built menu scene: the first start, the tab bar's thresholds, the
// profile editor, the map panel on return from a level, the links and the exit dialog, and
// Escape going back one panel.
#include "flow/GameSceneFixture.h"
#include "flow/LevelManager.h"
#include "foundation/ProfileKeys.h"
#include "foundation/ProfileValues.h"
#include "menu/ContactLinks.h"
#include "menu/MenuManager.h"
#include "platform/android/UrlOpener.h"
#include "platform/prefs/PrefStore.h"

#include <gtest/gtest.h>

using namespace kestrion;
using testing_support::GameSceneEngine;

namespace {

// Opens the menu scene on a profile the test can fill first. The menu pointer belongs to the scene
// opened in the constructor; a test that opens the scene again has to fetch the new MenuManager
// from the engine.
struct Menu {
    GameSceneEngine e;
    MenuManager* menu = nullptr;

    explicit Menu(const std::function<void(prefs::PrefStore&)>& stored = {}) {
        // The values go in before the scene opens, so the menu finds them when it starts, as it
        // would find a saved profile.
        if (stored) stored(e->prefs());
        e.Open(1);
        menu = &e.Get<MenuManager>();
    }
    MenuManager* operator->() { return menu; }
    prefs::PrefStore& prefs() { return e->prefs(); }
    // Gives 0 for shop, 1 for home and 2 for settings, but only when exactly one of the three
    // images is enabled. With none, or with shop and home both lit, the count is not 1 and the
    // result is -1, which matches no tab.
    int CurrentTab() {
        int current = -1, count = 0;
        const engine::Ref<engine::Image>* images[3] = {&menu->Shop, &menu->Home, &menu->Setting};
        for (int i = 0; i < 3; ++i)
            if ((*images[i])->enabled()) current = i, ++count;
        return count == 1 ? current : -1;
    }
};

TEST(MainMenu, FirstStartShowsAFreshProfile) {
    Menu m;
    EXPECT_EQ(m->PlayerName->text, "OffRoad");
    EXPECT_EQ(m.prefs().GetString(keys::UserName), "OffRoad");
    // Alignment code 1 means left; 0 is the middle and 2 the right, so the codes do not run from
    // left to right.
    EXPECT_EQ(m.prefs().GetInt(keys::ProfileAlignment), 1);
    EXPECT_EQ(m->PlayerName->alignment, engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(m->AlignmentLeftBtn->color, m->SelectColor);
    EXPECT_EQ(m->AlignmentMiddleBtn->color, m->DefultColor);
    EXPECT_EQ(m->ProfileImage->sprite, m->ProfileImages[0]);
    EXPECT_EQ(m->CoinTxt->text, "0");
    EXPECT_TRUE(m->FreeRoamNewImage->activeInHierarchy());
    EXPECT_EQ(m.CurrentTab(), 1);
    EXPECT_EQ(m.prefs().GetInt(keys::CarId), 0);
}

TEST(MainMenu, StoredProfileIsShownAndBadValuesAreMended) {
    struct Case {
        int alignment, picture;
        engine::TextAnchor shown;
        int storedAlignment, shownPicture;
    };
    // Alignments 0 and 2 are valid and kept. 5 and -1 fall outside the codes, so the menu shows
    // left and writes 1 back to the store. Pictures 99 and -3 have no entry in the list and show
    // picture 0.
    for (Case c : {Case{0, 2, engine::TextAnchor::MiddleCenter, 0, 2},
                   Case{2, 5, engine::TextAnchor::MiddleRight, 2, 5},
                   Case{5, 99, engine::TextAnchor::MiddleLeft, 1, 0},
                   Case{-1, -3, engine::TextAnchor::MiddleLeft, 1, 0}}) {
        Menu m([&](prefs::PrefStore& p) {
            p.SetString(keys::UserName, "Rustam");
            p.SetInt(keys::ProfileAlignment, c.alignment);
            p.SetInt(keys::ProfImadeId, c.picture);
            p.SetInt(keys::Coin, 250);
            // With 2 stored here the badge for free roam is hidden, while a fresh profile, with
            // nothing stored, shows it.
            p.SetInt(keys::FreeeroamNew, 2);
        });
        SCOPED_TRACE(c.alignment);
        EXPECT_EQ(m->PlayerName->text, "Rustam");
        EXPECT_EQ(m->PlayerName->alignment, c.shown);
        EXPECT_EQ(m->NameInputText->alignment, c.shown);
        EXPECT_EQ(m.prefs().GetInt(keys::ProfileAlignment), c.storedAlignment);
        EXPECT_EQ(m->ProfileImage->sprite, m->ProfileImages[c.shownPicture]);
        EXPECT_EQ(m->CurrentImage->sprite, m->ProfileImages[c.shownPicture]);
        EXPECT_EQ(m->CoinTxt->text, "250");
        EXPECT_FALSE(m->FreeRoamNewImage->activeSelf());
    }
}

TEST(MainMenu, TabBarFollowsTheScrollBarWithStrictThresholds) {
    Menu m;
    struct Step {
        float value;
        int tab; // expected current tab afterwards
    };
    // Exactly on a threshold nothing changes, whichever tab was current.
    for (Step s : {Step{0.f, 0}, Step{0.2498686f, 0}, Step{0.5f, 1}, Step{0.2498686f, 1},
                   Step{0.7498685f, 1}, Step{1.f, 2}, Step{0.7498685f, 2}, Step{0.2498f, 0},
                   Step{0.7499f, 2}}) {
        // The steps run on one menu, so each starts from the tab the last one left. Below
        // 0.2498686 is shop, above 0.7498685 is settings and between them is home. The value
        // 0.2498686 comes once from shop and once from home and keeps each; 0.7498685 does the
        // same for home and settings.
        m->SCRBarr->SetValue(s.value);
        EXPECT_EQ(m.CurrentTab(), s.tab) << s.value;
        const engine::Ref<engine::Text>* labels[3] = {&m->ShopTxt, &m->HomeTxt, &m->SettingTxt};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ((*labels[i])->color, i == s.tab ? m->SelectColor : m->DefultColor);
    }
    // The last step left settings current, so reaching shop here is a real change, and the scroll
    // bar has to move along with the tab.
    m->ToShopMenu();
    EXPECT_FLOAT_EQ(m->SCRBarr->value(), 0.f);
    EXPECT_EQ(m.CurrentTab(), 0);
}

TEST(MainMenu, ProfileEditorSavesClosesAndKeepsWhatItShould) {
    Menu m;
    // Mode 4 opens the editor, 2 closes it without saving and 0 saves and closes.
    m->ProfileManager(4);
    EXPECT_TRUE(m->FirstmenuAnim->GetBool("ProfileMenuIntro"));
    m->ProfileChange(3);
    EXPECT_EQ(m->CurrentImage->sprite, m->ProfileImages[3]);
    m->ProfileManager(2); // closed without saving: nothing stored
    // The key is still missing because the first start does not store a picture, so a picture
    // saved by mistake would show up here.
    EXPECT_FALSE(m.prefs().HasKey(keys::ProfImadeId));
    EXPECT_TRUE(m->FirstmenuAnim->GetBool("ProfileMenuExtro"));

    m->ProfileManager(4); // the choice made before is forgotten
    EXPECT_EQ(m->ProfImageId, 0);
    m->ProfileChange(4);
    m->ProfileManager(0); // an empty name keeps the stored one, the picture is stored
    EXPECT_EQ(m.prefs().GetString(keys::UserName), "OffRoad");
    EXPECT_EQ(m.prefs().GetInt(keys::ProfImadeId), 4);
    EXPECT_EQ(m->ProfileImage->sprite, m->ProfileImages[4]);

    m->ProfileManager(4);
    m->UserName->Type("A name far longer than the field allows");
    m->ProfileManager(0);
    // The expected name is cut by the field's own limit, so a changed limit needs no change here.
    // The typed text has 39 characters; a limit of 39 or more would leave nothing to cut.
    const std::string cut = std::string("A name far longer than the field allows")
                                .substr(0, static_cast<size_t>(m->UserName->characterLimit));
    EXPECT_EQ(m.prefs().GetString(keys::UserName), cut);
    EXPECT_EQ(m->PlayerName->text, cut);
    // Saving also empties the input field, so the old entry is not waiting there when the editor
    // opens again.
    EXPECT_EQ(m->UserName->text(), "");
    EXPECT_FALSE(m->FirstmenuAnim->GetBool("ProfileMenuIntro"));
}

TEST(MainMenu, AlignmentButtonsStoreTheirOwnCodes) {
    Menu m;
    struct Case {
        int button, stored;
        engine::TextAnchor anchor;
    };
    // Button numbers differ from the stored codes: 1 stores 1 (left), 2 stores 0 (middle) and 3
    // stores 2 (right). Left comes last because a fresh profile is already left, so each press has
    // something to change.
    for (Case c :
         {Case{2, 0, engine::TextAnchor::MiddleCenter}, Case{3, 2, engine::TextAnchor::MiddleRight},
          Case{1, 1, engine::TextAnchor::MiddleLeft}}) {
        m->ProfileAlignment(c.button);
        EXPECT_EQ(m.prefs().GetInt(keys::ProfileAlignment), c.stored);
        EXPECT_EQ(m->PlayerName->alignment, c.anchor);
    }
    m->ProfileAlignment(9); // not a mode: nothing happens
    EXPECT_EQ(m.prefs().GetInt(keys::ProfileAlignment), 1);
}

TEST(MainMenu, ReturningFromALevelOpensTheMapOnce) {
    Menu m([](prefs::PrefStore& p) { p.SetInt(keys::ToMapOnLoad, 1); });
    EXPECT_TRUE(m->FirstmenuAnim->GetBool("MapMenuIntro"));
    // The flag is used up by the first opening; if it stayed set, each later start would open the
    // map again.
    EXPECT_FALSE(GetBool(*m.e, keys::ToMapOnLoad));
    m->MapManager(1);
    m.e.Open(1); // the next start of the menu stays on the home page
    // Asked from the engine again, because m still points at the manager of the scene opened
    // before.
    EXPECT_FALSE(m.e.Get<MenuManager>().FirstmenuAnim->GetBool("MapMenuIntro"));
}

TEST(MainMenu, ContactLinksAndRatingOpenTheMakersAddresses) {
    Menu m;
    m.e->application().storePageUrl = "https://kestrion.example/store"; // as the game sets it
    auto& opener = m.e->Service<android::UrlOpener>();
    m->ContactUs(2);
    m->ContactUs(3);
    m->ContactUs(4);
    m->Comment_and_Rate();
    ASSERT_EQ(opener.opened().size(), 4u);
    EXPECT_EQ(opener.opened()[0], "https://t.me/kestrion");
    EXPECT_EQ(opener.opened()[1], "mailto:support@kestrion.example?subject=&body=");
    EXPECT_EQ(opener.opened()[2], "https://www.instagram.com/kestrion");
    EXPECT_EQ(opener.opened()[3], "https://kestrion.example/store");
    const auto& log = m.e->log().lines();
    // Rating leaves two traces, the fourth opened address and this log line. The whole log is
    // searched, so other lines may stand around it.
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "Store intent: market://details?id=example.kestrion.offroad "
                        "(example.kestrion.store)"),
              log.end());
}

TEST(MainMenu, MailLinkEscapesSubjectAndBody) {
    // The space, ampersand, equals sign, question mark and line break must be escaped, or the text
    // could end its field early and be read as part of the link.
    EXPECT_EQ(MailLink("a@b.example", "Hi there & more", "x=1?\n"),
              "mailto:a@b.example?subject=Hi%20there%20%26%20more&body=x%3D1%3F%0A");
    // Letters outside ASCII are escaped byte by byte in UTF-8: four letters of two bytes each give
    // eight escapes.
    EXPECT_EQ(EscapeUriData("سلام"), "%D8%B3%D9%84%D8%A7%D9%85");
    EXPECT_EQ(EscapeUriData("A-z_0.9~"), "A-z_0.9~");
}

TEST(MainMenu, ExitDialogQuitsOnlyOnConfirmation) {
    Menu m;
    // Mode 0 shows the dialog, 1 answers it without quitting and 2 asks the application to quit.
    m->ExitFromGame(0);
    EXPECT_TRUE(m->FirstmenuAnim->GetBool("ExitMenuIntro"));
    m->ExitFromGame(1);
    EXPECT_FALSE(m.e->application().quitRequested());
    m->ExitFromGame(2);
    EXPECT_TRUE(m.e->application().quitRequested());
    EXPECT_EQ(m.e->log().lines().back(), "Exit");
}

TEST(MainMenu, EscapeClosesTheTopPanelThenGoesHomeThenAsksToLeave) {
    Menu m;
    // Plays one press for exactly one Update. The key is cleared afterwards, or a later Update
    // would take it as another press and close a second panel.
    auto escape = [&] {
        m.e->input().keysDown.insert(engine::Key::Escape);
        m->Update();
        m.e->input().keysDown.clear();
    };
    m->MapManager(0);
    // Two layers are now open, the level detail over the map. The first Escape may close only the
    // detail, so the map is checked to be still open after it.
    m.e.Get<LevelManager>().LevelIDChecker(0); // the level detail over the map
    escape();
    EXPECT_FALSE(m.e.Get<LevelManager>().Anim->GetBool("EnterLevelAnim"));
    EXPECT_TRUE(m->FirstmenuAnim->GetBool("MapMenuIntro"));
    escape();
    EXPECT_FALSE(m->FirstmenuAnim->GetBool("MapMenuIntro"));
    // With both panels closed, the bar is moved to settings so that the next Escape has a page to
    // leave; 0.5 is the home position.
    m->SCRBarr->SetValue(1);
    escape();
    EXPECT_FLOAT_EQ(m->SCRBarr->value(), 0.5f);
    EXPECT_EQ(m.CurrentTab(), 1);
    escape();
    EXPECT_TRUE(m->FirstmenuAnim->GetBool("ExitMenuIntro"));
    // On the exit dialog Escape means no: it closes the dialog and does not quit.
    escape();
    EXPECT_FALSE(m->FirstmenuAnim->GetBool("ExitMenuIntro"));
    EXPECT_FALSE(m.e->application().quitRequested());
}

} // namespace
