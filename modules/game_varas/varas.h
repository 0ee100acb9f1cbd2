/*
 * Ties two windows, one gear state and one channel into a single module. toggle() looks only at
 * the window that m_compact selects, while the three calls defined here as plain sends change no
 * local state themselves.
 */
#pragma once

#include "game_varas/gear.h"
#include "gamelib/module.h"

namespace velmo::varas {

/// The fishing rod in slot 2 and its bait, in a full and a compact form; the server moves every item.
class Varas : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void toggle() { active().isVisible() ? hide() : show(); }
    Q_INVOKABLE void toggleCompact();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void removeBait() { m_channel.send("UNBAIT"); }
    Q_INVOKABLE void mainToReserve() { m_channel.send("MAINTOBAG"); }
    Q_INVOKABLE void mainToCp() { m_channel.send("MAINTOCP"); }

private:
    enum class Target { Rod, Bait };

    // Follows m_compact at the moment of the call, so a reference kept across a change of that
    // flag still points at the old form.
    const FeatureWindow& active() const { return m_compact ? m_mini : m_full; }
    void wireButtons(const Widget& window);
    void acceptDrops(const Widget& target, Target kind);
    bool onDrop(Target kind, const Drag& drag);
    void onGear(const Message& message);
    ItemPtr rod() const;
    void showRod();
    void drawFull();
    void drawMini();

    Channel m_channel;
    FeatureWindow m_full;
    FeatureWindow m_mini;
    Gear m_gear;
    bool m_compact = false;
};

} // namespace velmo::varas
