// Photo mode's shutter on a photo panel as the scenes build it: the file name and folder, the
// controls and the logo around a capture, the preview, save, delete and share, a leftover
// temporary file, and a public folder that refuses the picture.
#include "flow/PauseManu.h"
#include "photo/ScreenShotManager.h"
#include "platform/android/Clipboard.h"
#include "platform/android/Intents.h"
#include "platform/android/UrlOpener.h"
#include "platform/engine/GameObject.h"
#include "scenes/SceneArt.h"
#include "scenes/ui/PhotoPanelBuilder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace kestrion;
namespace fs = std::filesystem;

namespace {

// Each part is padded with zeros to a fixed width, so 5 December 2026 at 03:04:09 gives
// 2026-1205-0304-09 and midnight gives 0000-00. Because the largest unit comes first, names built
// from it sort by time.
TEST(PhotoTimestamp, FollowsTheYearMonthDayHourMinuteSecondPattern) {
    struct Case {
        engine::LocalDateTime when;
        const char* text;
    };
    for (Case c : {Case{{2019, 3, 15, 14, 22, 7}, "2019-0315-1422-07"},
                   Case{{2026, 12, 5, 3, 4, 9}, "2026-1205-0304-09"},
                   Case{{2000, 1, 1, 0, 0, 0}, "2000-0101-0000-00"}})
        EXPECT_EQ(PhotoTimestamp(c.when), c.text);
}

// Builds a photo panel under a canvas with a fixed clock and a folder inside the test's profile.
// The engine is the first member, so it outlives the art made from it; host and shots point to
// components that belong to the scene.
struct PhotoBench {
    testing_support::TestEngine e;
    std::unique_ptr<scenes::SceneArt> art;
    scenes::MenuData data;
    PauseManu* host = nullptr;
    ScreenShotManager* shots = nullptr;
    fs::path folder;

    explicit PhotoBench(bool inGarage = false) {
        folder = e.profile() / "Pictures" / "Kestrion";
        e->application().screenshotFolder = folder;
        // The file name comes from this clock, so a fixed time makes it known in advance:
        // 2019-0315-1422-07.
        e->clock().Set(engine::DeviceClock::FromLocal({2019, 3, 15, 14, 22, 7}), 0);
        art = std::make_unique<scenes::SceneArt>(*e);
        data = scenes::LoadMenuData(*e);
        auto& canvas = e.scene().CreateObject("Canvas");
        host = &canvas.AddComponent<PauseManu>();
        shots = &scenes::BuildPhotoPanel(canvas, *art, data, *host, inGarage).shots;
        e.Frames(1);
    }
    // Lets a test write p-> for the shutter and p. for the bench around it.
    ScreenShotManager* operator->() { return shots; }
    // Moves the device clock while the engine runs. The new time is tied to the engine's present
    // real time, where the constructor could pass 0 because no frame had run.
    void SetClock(const engine::LocalDateTime& now) {
        e->clock().Set(engine::DeviceClock::FromLocal(now), e->time().realtimeSinceStartup);
    }
    // Presses the shutter and runs frames until the picture is handled.
    void Shoot() {
        // Runs at most 600 frames. A failed ASSERT in here only leaves this function, so the test
        // that called it carries on with its own checks.
        shots->ScreenShoting();
        for (int i = 0; i < 600 && shots->capturing(); ++i)
            e.Frames(1);
        ASSERT_FALSE(shots->capturing());
    }
    // True only when all five controls are active, so a false result means at least one is hidden.
    bool ControlsShown() {
        bool all = true;
        for (auto* o : {&shots->DarkSlider, &shots->AmplySlide, &shots->SShotBtn, &shots->Efects,
                        &shots->BackBtn})
            all = all && (*o)->activeSelf();
        return all;
    }
    // The error_code form makes a missing folder, or a file in its place, count as 0 pictures
    // instead of throwing.
    size_t Photos() {
        size_t n = 0;
        std::error_code ec;
        for (auto& entry : fs::directory_iterator(folder, ec))
            n += entry.path().extension() == ".png";
        return n;
    }
};

// The first byte of a PNG signature is not a letter, so the comparison starts at the second. A
// file shorter than 8 bytes fails the read and gives false. A text such as "half a picture" is
// long enough but has "alf" in that place.
bool IsPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[8] = {};
    in.read(head, 8);
    return in && std::string(head + 1, 3) == "PNG";
}

TEST(ScreenShot, CaptureHidesTheControlsShowsTheLogoAndMovesThePictureOut) {
    PhotoBench p;
    // The folder does not exist yet, so the capture has to create it.
    EXPECT_FALSE(fs::exists(p.folder));
    // Starts the capture directly instead of through Shoot, which would only return after the
    // controls were back.
    p->ScreenShoting();
    EXPECT_FALSE(p.ControlsShown());
    EXPECT_TRUE(p->GameLogo->activeSelf());
    p.e.Frames(2); // the frame that is captured still has them so
    EXPECT_TRUE(p->GameLogo->activeSelf());
    for (int i = 0; i < 600 && p->capturing(); ++i)
        p.e.Frames(1);

    const fs::path picture = p.folder / "Kestrion2019-0315-1422-07.png";
    EXPECT_EQ(p->destPath, picture.string());
    EXPECT_EQ(p->SharingPath, picture.string());
    EXPECT_TRUE(IsPng(picture));
    // The picture is moved, not copied, so the temporary file must be gone.
    EXPECT_FALSE(fs::exists(p->TemporaryPath()));
    const auto& scanned = p.e->Service<android::Intents>().scanned();
    // The size is asserted first because the next line reads element 0. Exactly one scan is
    // expected, for the final path and not the temporary one.
    ASSERT_EQ(scanned.size(), 1u);
    EXPECT_EQ(scanned[0], picture);
    // The preview shows the picture; the live screen has its controls back and no logo.
    EXPECT_TRUE(p->ScreenShotprev->activeSelf());
    ASSERT_TRUE(p->PrevewImage->sprite && p->PrevewImage->sprite->texture);
    EXPECT_GT(p->PrevewImage->sprite->texture->width(), 0);
    EXPECT_TRUE(p.ControlsShown());
    EXPECT_FALSE(p->GameLogo->activeSelf());
}

// The steering slider is hidden during a capture only for a panel built for the garage; elsewhere
// it keeps its state. In both cases it must be active when the capture ends.
TEST(ScreenShot, SteeringSliderIsLeftAloneOffTheGarage) {
    for (bool inGarage : {false, true}) {
        PhotoBench p(inGarage);
        auto& steer = p.e.scene().CreateObject("Steer");
        p->SteerSlider = steer;
        p->ScreenShoting();
        EXPECT_EQ(steer.activeSelf(), !inGarage) << inGarage;
        for (int i = 0; i < 600 && p->capturing(); ++i)
            p.e.Frames(1);
        EXPECT_TRUE(steer.activeSelf());
    }
}

TEST(ScreenShot, SaveConfirmsDeleteRemovesAndTheMessageGoesAfterThreeSeconds) {
    PhotoBench p;
    p.Shoot();
    // The picture reached the folder during the capture, so saving only closes the preview and
    // shows the message; the count stays at 1.
    p->SaveScreenShot();
    EXPECT_FALSE(p->ScreenShotprev->activeSelf());
    // The expected text is written in display order with its letters already shaped, which is why
    // the exclamation mark comes first. It has to match character by character, with the folder's
    // path in the middle.
    EXPECT_EQ(p->SaveDialogText->text, "!ﺪﺷ ﻩﺮﯿﺧﺫ (" + p.folder.string() + ") ﺮﯿﺴﻣ ﺭﺩ ﺕﺎﺷ ﻦﯾﺮﮑﺳﺍ");
    EXPECT_TRUE(p->SaveDialogObj->activeSelf());
    EXPECT_EQ(p.Photos(), 1u);

    // The clock moves on 53 seconds so the second picture gets a name of its own. With the same
    // name its move would be refused.
    p.SetClock({2019, 3, 15, 14, 23, 0});
    p.Shoot();
    const std::string second = p->SharingPath;
    p->DeleteScreenShot();
    EXPECT_FALSE(fs::exists(second));
    EXPECT_EQ(p.Photos(), 1u);
    EXPECT_EQ(p->SaveDialogText->text, "!ﺪﺷ ﻑﺬﺣ ﺕﺎﺷ ﻦﯾﺮﮑﺳﺍ");
    p->DeleteScreenShot(); // already gone: the same message, nothing else
    EXPECT_EQ(p->SharingPath, second);
    // 185 frames at 60 a second come to just over three seconds, counted from the message of the
    // last delete.
    p.e.Frames(60 * 3 + 5);
    EXPECT_FALSE(p->SaveDialogObj->activeSelf());
}

// Sharing needs a picture: before the first shot the call must leave the list of shared items
// empty.
TEST(ScreenShot, ShareSendsTheThreeLineTextWithThePicture) {
    PhotoBench p;
    p->ScreenSharing(); // nothing taken yet: nothing shared
    auto& intents = p.e->Service<android::Intents>();
    EXPECT_TRUE(intents.shared().empty());
    p.Shoot();
    p->ScreenSharing();
    ASSERT_EQ(intents.shared().size(), 1u);
    const android::ShareIntent& sent = intents.shared()[0];
    // Unlike the save and delete messages, this text is in normal reading order, since it is
    // handed to other apps.
    EXPECT_EQ(sent.text, "بازی زیبا و جذاب کستریون\nلینک دانلود بازی:\n"
                         "https://kestrion.example/store");
    EXPECT_EQ(sent.mimeType, "image/png");
    EXPECT_EQ(sent.chooserTitle, "");
    EXPECT_EQ(sent.attachment, p->SharingPath);
    EXPECT_TRUE(p->ScreenShotprev->activeSelf()); // share leaves the preview open
    // On the desktop: the text on the clipboard and the picture's folder shown.
    EXPECT_EQ(p.e->Service<android::Clipboard>().text(), sent.text);
    const auto& opened = p.e->Service<android::UrlOpener>().opened();
    ASSERT_FALSE(opened.empty());
    // The link opened is the folder's, not the picture's.
    EXPECT_EQ(opened.back(), android::UrlOpener::FileLink(p.folder));
}

// The leftover is plain text, so the checks can tell it from a real picture. It must neither be
// counted in the folder nor end up as the content of the new file.
TEST(ScreenShot, LeftoverTemporaryFileIsRemovedBeforeTheNextCapture) {
    PhotoBench p;
    { std::ofstream(p->TemporaryPath()) << "half a picture"; }
    p.Shoot();
    EXPECT_EQ(p.Photos(), 1u);
    EXPECT_TRUE(IsPng(p->destPath));
    EXPECT_FALSE(fs::exists(p->TemporaryPath()));
}

// Both cases make the move fail in a different way and then undo the obstacle. The second pair of
// functions refers to the name above, which outlives the cases.
TEST(ScreenShot, RefusedMoveTellsThePlayerAndKeepsThePicture) {
    struct Case {
        const char* why;
        std::function<void(PhotoBench&)> block, unblock;
    };
    const fs::path name = "Kestrion2019-0315-1422-07.png";
    for (const Case& c :
         {Case{"a file where the folder should be",
               [](PhotoBench& p) {
                   // Only the parent is created, because the stream cannot make directories and
                   // the folder's own name must be free to become a file.
                   fs::create_directories(p.folder.parent_path());
                   std::ofstream(p.folder) << "not a folder";
               },
               [](PhotoBench& p) { fs::remove(p.folder); }},
          Case{"a picture of the same name",
               [&](PhotoBench& p) {
                   fs::create_directories(p.folder);
                   std::ofstream(p.folder / name) << "another picture";
               },
               [&](PhotoBench& p) { fs::rename(p.folder / name, p.folder / "Other.png"); }}}) {
        SCOPED_TRACE(c.why);
        PhotoBench p;
        c.block(p);
        p.Shoot();
        // After a refused move destPath is empty while SharingPath points to the temporary file,
        // so the preview and sharing still have a picture to use.
        EXPECT_EQ(p->destPath, "");
        EXPECT_EQ(p->SaveDialogText->text, p.data.Text("moveFailed"));
        EXPECT_TRUE(p->SaveDialogObj->activeSelf());
        EXPECT_TRUE(IsPng(p->TemporaryPath()));
        EXPECT_EQ(p->SharingPath, p->TemporaryPath());
        EXPECT_TRUE(p->ScreenShotprev->activeSelf());
        EXPECT_TRUE(p.ControlsShown());

        // With the folder usable again the kept picture is saved before the next one.
        c.unblock(p);
        // The new time gives the second picture its own name. The kept one must appear under its
        // original 14:22:07 name, so the folder ends up with both.
        p.SetClock({2019, 3, 15, 14, 30, 0});
        p.Shoot();
        EXPECT_TRUE(IsPng(p.folder / name));
        EXPECT_TRUE(IsPng(p.folder / "Kestrion2019-0315-1430-00.png"));
    }
}

} // namespace
