/*
 * Lists who can be watched and, during the watching, keeps a banner with a blinking dot over the
 * map. Messages come in through receive, which opens the window, draws the list, or starts and
 * stops the watching. The banner's stop button and Escape merely send a request: the banner stays
 * until "OFF" arrives or the game ends. The blink timer renews itself while the banner is visible,
 * and m_blinking tells whether one is pending.
 */
#include "game_tv/tv.h"

#include "game_interface/game_interface.h"

VELMO_MODULE(game_tv, velmo::tv::Tv)

namespace velmo::tv {
namespace {

constexpr int OPCODE = 114;
constexpr Millis BlinkTime{600};
constexpr int MarginBottom = 12;
constexpr int MaxWidth = 460;
/// What the banner keeps from the edges of what shows of the map.
constexpr int MarginSide = 6;

struct LiveEntry {
    QString name;
    QString level;
    QString place;
};

} // namespace

void Tv::init()
{
    m_window = scope().window("tv", [this](const Widget& window) {
        window.onClose([this] { hide(); });
        window["refreshButton"].onClick([this] { refresh(); });
    });
    // On the map, so that it lies under every window.
    m_banner = scope().create("TvWatching", module<interface::GameInterface>().getMapPanel()).hide();
    m_banner["stop"].onClick([this] { stop(); });
    scope().key(
        "Escape",
        [this] {
            // The key is bound all the time, so without this test each Escape would send a "STOP".
            if (m_banner.isVisible())
                stop();
        },
        KeyPhase::Press);
    // Whole texts and prefixes, tested in order.
    m_channel = scope().channel(OPCODE);
    // No header has a handler of its own, so every message comes to receive.
    m_channel.otherwise([this](const Message& message) { receive(message); });
    scope().onGameEnd([this] {
        hide();
        // The end of the game takes the banner down without waiting for an "OFF".
        stopWatching();
    });
    scope().reopenAfterReload(m_window, "tv", m_channel);
}

void Tv::receive(const Message& message)
{
    const QString& text = message.text();
    if (text == "OPEN")
        m_window.show();
    else if (text == "OFF")
        stopWatching();
    else if (text.startsWith("ON|"))
        startWatching(text.mid(3));
    else if (text.startsWith("LIST"))
        drawList(message);
}

void Tv::drawList(const Message& message)
{
    std::vector<LiveEntry> entries;
    readLines(message, {{"L", [&entries](const Record& line) {
                             entries.push_back({line.text(2, "?"), line.text(3, "?"), line.text(4)});
                         }}});
    m_window["list"].setRows(entries, [this](const Widget& row, const LiveEntry& entry) {
        row["name"].setText(entry.name);
        row["info"].setText("Nivel " + entry.level + "  -  " + entry.place);
        // The name is copied into the handler, because the entries are gone when drawList returns.
        row["watch"].onClick([this, name = entry.name] { m_channel.send("WATCH", name); });
    });
}

void Tv::startWatching(const QString& name)
{
    // A long name is cut short on a small screen; the tooltip keeps it whole.
    m_banner["text"].setText("AO VIVO  -  assistindo " + name).setTooltip(name);
    // Laid out before it is placed, since its place depends on its size.
    m_banner.show().raise().layOut();
    placeBanner();
    hide();
    // A second "ON" while a blink is pending only changes the name; another timer would make the
    // dot blink out of step.
    if (!std::exchange(m_blinking, true))
        m_blink = scope().after(BlinkTime, [this] { blink(); });
}

void Tv::stopWatching()
{
    m_banner.hide();
    m_blink.cancel();
    m_blinking = false;
}

void Tv::blink()
{
    // Cleared before the test, so that when the banner is hidden the chain ends here and the next
    // startWatching can begin a new one.
    m_blinking = false;
    if (!m_banner.isVisible())
        return;
    const Widget dot = m_banner["dot"];
    dot.setVisible(!dot.isVisible());
    // Placed anew at every blink, so the banner follows changes of the window, the side insets and
    // the chat within 600 ms.
    placeBanner();
    m_blinking = true;
    m_blink = scope().after(BlinkTime, [this] { blink(); });
}

void Tv::placeBanner()
{
    // Centred over what shows of the map, above the chat that lies over its bottom.
    const interface::GameInterface& screen = module<interface::GameInterface>();
    const Widget root = screen.getRootPanel();
    const Widget map = screen.getMapPanel();
    if (!map || !root)
        return;
    const QRect area = root.rect();
    const int left = area.x() + root.get("leftInset").toInt();
    const int width = area.width() - root.get("leftInset").toInt() - root.get("rightInset").toInt();
    const Widget chat = screen.getBottomPanel();
    // QRect's bottom() is the last row inside, hence the 1: an area from 0 with height 600 ends at
    // 600, not 599.
    const int bottom = chat && chat.isVisible() ? std::min(chat.rect().top(), area.bottom() + 1) : area.bottom() + 1;
    const QPoint corner = map.rect().topLeft();
    // The limit goes first, as the width read below depends on it. With 400 free it is 388, with
    // 800 it is 460.
    m_banner.set("maxWidth", std::min(MaxWidth, width - 2 * MarginSide)).layOut();
    // Worked out in the root's coordinates, then taken relative to the map, the banner's parent.
    // With left 100, width 800, a banner of 460 and the map's corner at 0, x is 270.
    m_banner.setPosition(
        {left + (width - m_banner.width()) / 2 - corner.x(), bottom - m_banner.height() - MarginBottom - corner.y()});
}

} // namespace velmo::tv
