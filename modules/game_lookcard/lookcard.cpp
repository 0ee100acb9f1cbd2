/*
 * Builds a card over the map from one message whose records each start with a tag that says what
 * to add. build() replaces any earlier card, and its handlers share a few locals: the accent
 * colour, the newest header, the tag strip and the grid row still waiting for its second half. The
 * card goes after SHOW_TIME, on a press on it or on the map, or when the game ends, each time
 * through removeCard(). The layer that holds it is made once and kept.
 */
#include "game_lookcard/lookcard.h"

#include "engine/ui/creature_widget.h"
#include "engine/ui/item_widget.h"
#include "engine/ui/mouse.h"
#include "game_interface/game_interface.h"
#include "game_lookcard/card_rules.h"
#include "gamelib/floater.h"

VELMO_MODULE(game_lookcard, velmo::lookcard::LookCard)

namespace velmo::lookcard {
namespace {

constexpr int OPCODE = 105;
constexpr int OFFSET_X = 40;
constexpr int OFFSET_Y = -90;
constexpr Millis SHOW_TIME{8000};
const Color Accent{"#f2c400"};
// Kept as text, unlike the other colours, because tagTextColor() works on the hexadecimal digits.
const QString TagBackground = "#24415f";
const Color Staff{"#e04848"};
const Color StaffBackground{"#2a1418"};
const Color OddStripe{"#0c1828"};
const Color EvenStripe{"#0a1320"};

/// The picture of the newest header: an item, or a creature's outfit, or an item in its place.
void showPicture(const Widget& header, const Record& line)
{
    // A picture line ahead of the first header has nowhere to go and is dropped.
    if (!header)
        return;
    if (line.text(2) == "I") {
        // A missing count reads as 1, and a count of 0 or less is raised to 1.
        ItemWidget(header["item"]).setItemId(line.integer(3), std::max(1, line.integer(4, 1))).show();
        return;
    }
    if (line.text(2) != "C")
        return;
    // The bounds here and below match the types, 255 for quint8 and 65535 for quint16, so the
    // casts cannot wrap round.
    const auto byte = [&line](int field) { return quint8(line.bounded(field, 0, 255)); };
    const Outfit outfit{.type = quint16(line.bounded(3, 0, 65535)),
                        .itemId = quint16(line.bounded(9, 0, 65535)),
                        .head = byte(4),
                        .body = byte(5),
                        .legs = byte(6),
                        .feet = byte(7),
                        .addons = byte(8)};
    // The outfit's type comes first: an item shows only with type 0, as with type 0 and itemId
    // 500. With both at 0 the slot gets no picture.
    if (outfit.type > 0)
        CreatureWidget(header["creature"]).setOutfit(outfit).show();
    else if (outfit.itemId > 0)
        ItemWidget(header["item"]).setItemId(outfit.itemId).show();
}

} // namespace

void LookCard::init()
{
    // Lines of any tag make the card, in their order.
    scope().channel(OPCODE).otherwise([this](const Message& message) {
        // A message without records leaves the present card standing.
        if (!message.records().empty())
            build(message);
    });
    scope().onGameEnd([this] { removeCard(); });
    // A press on the map closes the card and still does its work there, so that a Look asks for the next one.
    scope().wrap(ui().mouse().pressed, [this](const auto& next, const MouseEvent& event) {
        const Widget map = module<interface::GameInterface>().getMapPanel();
        const Widget target = ui().mouse().widgetAt(event.position);
        // A press elsewhere, as on another panel, leaves the card up; the event is passed on in
        // either case.
        if (m_card && map && target && (target == map || map.contains(target)))
            removeCard();
        return next(event);
    });
}

void LookCard::removeCard()
{
    // A timer left running would take the next card with it: one built 5 seconds after the last
    // would vanish after 3 seconds instead of 8.
    m_hide.cancel();
    m_card.destroy();
    // The press handler in init() tests this handle, so it must not keep pointing at the destroyed
    // widget.
    m_card = {};
}

void LookCard::build(const Message& message)
{
    // Comes before the check for the map, so the old card goes even when no new one can be built.
    removeCard();
    const interface::GameInterface& screen = module<interface::GameInterface>();
    if (!screen.getMapPanel())
        return;
    // Made with the first card, so that the panels keep their order until one comes.
    if (!m_layer)
        m_layer = scope().create("lookcard", screen.getRootPanel());

    // Over the panels that float on the map, and under the windows.
    standOverFloaters(m_layer, screen);
    const Widget card = m_layer.add("LcCard");
    m_card = card;
    const Widget topBar = card.add("LcTopBar");

    // From here on the locals carry state from one line to the next. The handlers hold them by
    // reference and must not outlive this call.
    Color accent = Accent;
    Widget header;
    Widget tags;
    Widget openGrid;
    int stripes = 0;
    const auto stripe = [&stripes](const Widget& row) {
        // Counts from 1, so the first row takes the odd colour. A grid row counts once, though it
        // holds two pairs.
        row.setBackgroundColor(++stripes % 2 == 1 ? OddStripe : EvenStripe);
    };
    const auto paintAccent = [&] {
        card.setBorderColor(accent);
        topBar.setBackgroundColor(accent);
    };
    // Gives the card the default accent in case no header line comes.
    paintAccent();

    // Forgets the waiting grid row but leaves it on the card, with its right half unfilled.
    const auto closeGrid = [&openGrid] { openGrid = {}; };
    readLines(message, {{"H",
                         [&](const Record& line) {
                             // Applies to the sections that follow; one sent ahead of the header
                             // keeps the default accent.
                             accent = colorOr(line.text(5), Accent);
                             header = card.add("LcHeader");
                             header["title"].setText(line.text(3));
                             header["subtitle"].setText(line.text(4)).setVisible(!line.text(4).isEmpty());
                             header["slot"].setBorderColor(accent);
                             paintAccent();
                         }},
                        {"IC", [&](const Record& line) { showPicture(header, line); }},
                        {"TG",
                         [&](const Record& line) {
                             // Made with the first tag, so a card without tags has no strip. Later
                             // tags join the same strip wherever they stand in the message.
                             if (!tags)
                                 tags = card.add("LcTags");
                             const QString background = isColor(line.text(3)) ? line.text(3) : TagBackground;
                             const Widget chip =
                                 tags.add("LcTag").setText(line.text(2)).setBackgroundColor(Color(background));
                             chip.set("textColor", tagTextColor(background));
                         }},
                        {"SC",
                         [&](const Record& line) {
                             closeGrid();
                             // Each section starts again with the odd colour, whatever the one
                             // before ended on.
                             stripes = 0;
                             const bool staff = line.text(2) == "STAFF";
                             const Color color = staff ? Staff : accent;
                             const Widget section = card.add("LcSection");
                             section["title"].setText(line.text(2)).setColor(color);
                             section["bar"].setBackgroundColor(color);
                             if (staff)
                                 section.setBackgroundColor(StaffBackground);
                         }},
                        {"GR",
                         [&](const Record& line) {
                             // Grid lines fill rows in pairs: A, B and C give one row with A and B
                             // and another with C alone. A section, row or text line between two
                             // of them ends the pair, so the next grid line opens a new row.
                             if (openGrid) {
                                 openGrid["label2"].setText(line.text(2));
                                 openGrid["value2"].setText(line.text(3));
                                 return closeGrid();
                             }
                             openGrid = card.add("LcGrid");
                             stripe(openGrid);
                             openGrid["label1"].setText(line.text(2));
                             openGrid["value1"].setText(line.text(3));
                         }},
                        {"RW",
                         [&](const Record& line) {
                             closeGrid();
                             const Widget row = card.add("LcRow");
                             stripe(row);
                             // The height goes by UTF-8 bytes, in which an accented letter counts
                             // as two. A value of 40 bytes takes 2 lines, so 2 * 14 + 1 = 29
                             // pixels, and the row around it gets 32.
                             const int height = valueHeight(line.text(3));
                             row["label"].setText(line.text(2));
                             row["value"].setText(line.text(3)).setHeight(height);
                             row.setHeight(height + 3);
                             // The colour is optional: without a valid one the value keeps the
                             // colour of its style.
                             if (isColor(line.text(4)))
                                 row["value"].setColor(Color(line.text(4)));
                         }},
                        {"TX", [&](const Record& line) {
                             closeGrid();
                             card.add("LcText").setText(line.text(2));
                         }}});
    card.add("LcSpacer");
    // Beside and above the character in the middle of the map, but whole on a small screen.
    card.layOut().placeInsideParent({m_layer.width() / 2 + OFFSET_X, m_layer.height() / 2 + OFFSET_Y});

    card.onMousePress([this](const MouseEvent&) {
        removeCard();
        return true;
    });
    // Kept in m_hide so that removeCard() can cancel it when the card goes sooner.
    m_hide = scope().after(SHOW_TIME, [this] { removeCard(); });
}

} // namespace velmo::lookcard
