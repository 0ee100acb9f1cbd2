/*
 * Takes the player from the server's offer to an answer. An offer creates an OutfitChoice and
 * shows the window; the step buttons, addon boxes and colour boxes change that choice through
 * edit(), which redraws the window from it. Accepting sends the result, and destroy() drops the
 * choice, after which edit() does nothing.
 */
#include "game_outfit/outfit_window.h"

#include "engine/ui/creature_widget.h"

#include <QRandomGenerator>

VELMO_MODULE(game_outfit, velmo::outfit::OutfitWindow)

namespace velmo::outfit {
namespace {

// Same order as the parts of OutfitChoice, because the selected index is passed on as the part:
// index 2 is "secondary", the legs.
constexpr std::array PartBoxes{"head", "primary", "secondary", "detail"};
// Each box stands for one bit of the addons: the first and third together give 1 + 4 = 5.
constexpr std::pair<const char*, quint8> AddonBoxes[] = {{"addon1", 1}, {"addon2", 2}, {"addon3", 4}};
constexpr int ColorCount = OutfitColorRows * OutfitColorColumns;

} // namespace

void OutfitWindow::init()
{
    m_window = scope().window("outfitwindow", [this](const Widget& window) { wire(window); });
    scope().on(game().wardrobe().offered, [this](const OutfitOffer& offer) { create(offer); });
    scope().onGameEnd([this] { destroy(); });
}

void OutfitWindow::wire(const Widget& window)
{
    window.onClose([this] { destroy(); }).onEnter([this] { accept(); });
    window["cancelButton"].onClick([this] { destroy(); });
    window["okButton"].onClick([this] { accept(); });
    window["randomizeButton"].onClick([this] { randomize(); });
    window["outfitNextButton"].onClick([this] { nextOutfitType(); });
    window["outfitPrevButton"].onClick([this] { previousOutfitType(); });
    window["mountNextButton"].onClick([this] { nextMountType(); });
    window["mountPrevButton"].onClick([this] { previousMountType(); });
    for (const auto& [id, bit] : AddonBoxes)
        window[id].onToggle([this, bit = bit](bool worn) { edit(&OutfitChoice::setAddon, bit, worn); });
    wireColors(window);
}

void OutfitWindow::wireColors(const Widget& window)
{
    // Wiring starts with empty groups, so that boxes of an earlier window do not stay in them.
    m_parts = {};
    for (const char* id : PartBoxes)
        m_parts.add(window[id]);
    // Selected before the handler is attached, because draw() uses m_choice without checking it.
    m_parts.select(0);
    m_parts.onSelect([this](int) { draw(); });

    m_colors = {};
    window["colorBoxPanel"].fill("ColorBox", std::views::iota(0, ColorCount), [this](const Widget& box, int index) {
        m_colors.add(box.setId(format("colorBox%d", index)).setBackgroundColor(outfitColor(index)));
    });
    m_colors.onSelect([this](int index) { edit(&OutfitChoice::setColor, m_parts.selected(), index); });
}

void OutfitWindow::create(const OutfitOffer& offer)
{
    // An offer that comes while the window is showing is dropped and cannot overwrite edits in
    // progress.
    if (m_window.isVisible() || !game().isOnline())
        return;
    destroy();
    // Must come before draw(), which reads the choice.
    m_choice.emplace(offer, game().localPlayer()->outfit);
    m_window.show();
    draw();
}

void OutfitWindow::destroy()
{
    m_window.destroy();
    m_choice.reset();
}

void OutfitWindow::accept()
{
    if (m_choice)
        game().wardrobe().changeOutfit(m_choice->result());
    destroy();
}

void OutfitWindow::randomize()
{
    m_parts.select(0);
    // Changes the colours alone; type, addons and mount stay. bounded() gives 0 to ColorCount - 1.
    for (int part = 0; part < std::ssize(PartBoxes); ++part)
        edit(&OutfitChoice::setColor, part, QRandomGenerator::global()->bounded(ColorCount));
}

void OutfitWindow::draw()
{
    const OutfitChoice& choice = *m_choice;
    m_window.widget().set("hasOutfit", choice.hasOutfitHalf()).set("hasMount", choice.hasMountHalf());
    CreatureWidget(m_window["outfitCreatureBox"]).setOutfit(choice.outfit());
    CreatureWidget(m_window["mountCreatureBox"]).setOutfit(choice.mount());
    m_window["outfitName"].setText(choice.outfitEntry().name);
    m_window["mountName"].setText(choice.mountEntry().name);
    for (const auto& [id, bit] : AddonBoxes)
        m_window[id].setEnabled(choice.outfitEntry().addons & bit).setChecked(choice.outfit().addons & bit);
    // Marks the colour of the selected part, so switching from head to legs moves the mark.
    m_colors.select(choice.color(m_parts.selected()));
}

} // namespace velmo::outfit
