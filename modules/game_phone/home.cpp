#include "game_phone/chats.h"
#include "game_phone/contacts.h"
#include "game_phone/houses.h"
#include "game_phone/market.h"
#include "game_phone/phone.h"
#include "game_phone/rules.h"

namespace velmo::phone {
namespace {

struct App {
    const char* id;
    const char* caption;
    const char* icon;
    /// Shown on the phone too, not only on the notebook.
    bool onPhone;
};

/// The apps that this phone has.
constexpr std::array Apps{
    App{"appChat", "Conversas", "app_chat", true},  App{"appLoc", "Loc", "app_loc", true},
    App{"appHouses", "Aluguel", "app_house", true}, App{"appContacts", "Contatos", "app_contacts", true},
    App{"appMarket", "Market", "app_market", true}, App{"appPC", "PC", "app_pc", false},
    App{"appBank", "VivoRuzo", "app_bank", false},  App{"appMark", "Zovi", "app_mark", false},
};

constexpr auto PhoneHint = "Passe o seu ID para os amigos te adicionarem.";
constexpr auto NotebookHint =
    "Notebook: PC e Market completos de qualquer lugar.\nPasse o seu ID para os amigos te adicionarem.";

} // namespace

void Phone::wireHome(const Widget& window)
{
    for (const App& app : Apps) {
        const Widget widget = window[app.id];
        widget["name"].setText(app.caption);
        widget["icon"].setImage(scope().folder() + "/images/" + app.icon);
    }
    window["homeHint"].setText(PhoneHint);
    window["appChat"].onClick([this] { m_chats->open(ChatMode::Chat); });
    window["appLoc"].onClick([this] { m_chats->open(ChatMode::Loc); });
    window["appHouses"].onClick([this] { m_houses->open(); });
    window["appContacts"].onClick([this] { m_contacts->open(); });
    // The notebook opens the PC's own market; the phone has a market of its own.
    window["appMarket"].onClick([this] {
        if (m_device == u"notebook")
            m_channel.send("NBMARKET");
        else
            m_market->open();
    });
    window["appPC"].onClick([this] { m_channel.send("NBPC"); });
    window["appBank"].onClick([this] { m_channel.send("NBBANK"); });
    // The mart asks its own server for its window.
    window["appMark"].onClick([this] { call("game_mart", "open"); });
}

void Phone::applyDevice(const QString& kind)
{
    const QString device = kind == u"notebook" ? kind : QString("phone");
    if (device == m_device)
        return;
    m_device = device;
    drawDevice();
}

void Phone::drawDevice()
{
    // The window may be made here, and its making draws the device already chosen.
    const bool notebook = m_device == u"notebook";
    const Widget window = m_window.widget().set("notebook", notebook);
    for (const App& app : Apps)
        window[app.id].setVisible(notebook || app.onPhone);
    window["appMarket"].setTooltip(notebook ? "Abre o Market do PC" : "");
    window["homeHint"].setText(notebook ? NotebookHint : PhoneHint);
}

void Phone::showHome(const Message& message)
{
    // A single record: a line feed belongs to the field it stands in.
    const Record home = message.record();
    if (!home.text(2).isEmpty())
        applyTheme(home.text(2));
    applyDevice(home.text(6));
    const Widget window = m_window.widget();
    window["modelLabel"].setText((m_device == u"notebook" ? "Notebook " : "Celular ") + home.text(3));
    setChatBadge(home.number(4));
    takeMyId(home, 5);
    window["myIdLabel"].setText(format("Seu ID: %d", m_myId));
    setView("home");
    present();
}

} // namespace velmo::phone
