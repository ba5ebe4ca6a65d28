// The menu's overlays: the map panel, the contact panel and its links, store rating and the
// exit dialog.
#include "foundation/ProfileKeys.h"
#include "foundation/ProfileValues.h"
#include "menu/ContactLinks.h"
#include "menu/MenuManager.h"
#include "platform/android/Intents.h"
#include "platform/android/UrlOpener.h"
#include "platform/engine/Engine.h"

namespace kestrion {

void MenuManager::MapManager(int num) {
    // Any other number is ignored and leaves the panel as it is.
    if (num == 0 || num == 1) SetPanel("MapMenuIntro", "MapMenuExtro", num == 0);
}

void MenuManager::GoToMapOnLoad() {
    // A one-time request kept in the profile: it survives a scene change, opens the map at the
    // next menu start and is then cleared, so later starts show the home page.
    if (!GetBool(engine(), keys::ToMapOnLoad)) return;
    MapManager(0);
    SetBool(engine(), keys::ToMapOnLoad, false);
}

void MenuManager::ExitFromGame(int num) {
    switch (num) {
    case 0:
    case 1:
        // Both cases share one call, because num == 0 is itself the open flag.
        SetPanel("ExitMenuIntro", "ExitMenuExtro", num == 0);
        break;
    case 2:
        // Every profile write is already on disk: quitting loses nothing.
        engine().log().Info("Exit");
        engine().application().Quit();
        break;
    default:
        break;
    }
}

void MenuManager::ContactUs(int Num) {
    switch (Num) {
    case 0:
    case 1:
        SetPanel("ContactusMenuIntro", "ContactusMenuExtro", Num == 0);
        break;
    case 2:
        engine().Service<android::UrlOpener>().Open(TelegramLink);
        break;
    case 3:
        sendEmail(ContactEmail, "", "");
        break;
    case 4:
        engine().Service<android::UrlOpener>().Open(InstagramLink);
        break;
    default:
        break;
    }
}

void MenuManager::sendEmail(const std::string& toEmail, const std::string& emailSubject,
                            const std::string& emailBody) {
    // Callers pass plain text; MailLink escapes the subject and body, so escaping them beforehand
    // would double it.
    engine().Service<android::UrlOpener>().Open(MailLink(toEmail, emailSubject, emailBody));
}

void MenuManager::Comment_and_Rate() {
    // Sent through the intents service with the store's package name, not through the URL opener
    // the contact links use.
    engine().Service<android::Intents>().EditInStoreApp(StoreDetailsLink, StoreAppPackage);
}

} // namespace kestrion
