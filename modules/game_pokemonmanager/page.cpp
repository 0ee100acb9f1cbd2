/*
 * Joins one page to the window around it and holds the drawing helpers that pages share. listen()
 * and attach() store their handle before calling the virtual hook, because route() and wire() work
 * on the stored one. Failures, redraw requests and the drawing of team cards go back through the
 * manager, while team data is read from its cache.
 */
#include "game_pokemonmanager/page.h"

#include "engine/core/resources.h"
#include "engine/ui/item_widget.h"
#include "game_pokemonmanager/pokemonmanager.h"
#include "gamelib/portrait.h"

namespace velmo::manager {

Page::Page(PokemonManager& manager) : m_manager(manager), m_cache(manager.cache()) {}

void Page::listen(const Channel& channel)
{
    m_channel = channel;
    route();
}

void Page::attach(const Widget& view)
{
    m_view = view;
    wire();
}

void Page::detach()
{
    // The manager detaches its pages whether or not they were ever drawn, so unwire() must cope
    // with an empty `m_view`. It runs first, while a drawn page still holds its view.
    unwire();
    m_view = {};
}

void Page::refusal(const QString& tag, const QString& fallback, std::function<void()> then) const
{
    m_channel.on(tag, [this, fallback, then = std::move(then)](const Message& message) {
        fail(message.record().text(2, fallback));
        if (then)
            then();
    });
}

void Page::fail(const QString& text) const
{
    m_manager.fail(text);
}

void Page::redrawSoon() const
{
    m_manager.redrawSoon();
}

void Page::showPortrait(const Widget& picture, const QString& name) const
{
    picture.setImage(portraitOf(m_manager.resources(), name));
}

void Page::drawStrip(const QString& prefix, Numbering numbering,
                     const std::function<void(const Widget&, const Pokemon&)>& finish) const
{
    m_view["strip"].fill("PMStripCard", m_cache.team(), [&](const Widget& card, const auto& entry, int place) {
        const Pokemon& one = entry.second;
        // With members at indexes 1 and 3, ByIndex gives ids ending in 1 and 3, while ByPosition
        // gives 1 and 2, since `place` counts from 0.
        const int number = numbering == ByIndex ? one.index : place + 1;
        m_manager.drawTeamCard(card.setId(prefix + QString::number(number)), one, number);
        if (finish)
            finish(card, one);
    });
}

const Widget& write(const Widget& label, const FormatArg& text)
{
    return label.setText(text.text());
}

const Widget& write(const Widget& label, const FormatArg& text, Color color)
{
    return write(label, text).setColor(color);
}

const Widget& drawBar(const Widget& bar, double ratio, Color color)
{
    return bar.setRatio(ratio).set("fillColor", color);
}

void paintCard(const Widget& card, Color accent, Color border)
{
    card.set("accent", accent).setBorderColor(border);
}

void showItem(const Widget& view, int clientId)
{
    // An id of 0 or less ends as item 0 on a hidden view.
    ItemWidget(view).setItemId(std::max(0, clientId)).setVisible(clientId > 0);
}

QString numbered(const QString& stem, int index)
{
    return stem + QString::number(index + 1);
}

QString portraitOf(const Resources& resources, const QString& name)
{
    return picturePath(PortraitFolder, sanitizeIconName(resources, name));
}

QString managerImage(const QString& name)
{
    return picturePath("/modules/game_pokemonmanager/images", name);
}

} // namespace velmo::manager
