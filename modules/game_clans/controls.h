#pragma once

#include "engine/ui/palette.h"
#include "engine/ui/widget.h"
#include "gamelib/channel.h"
#include "gamelib/two_click.h"

namespace velmo::clans {

/// A button that sends a request.
struct Command {
    QString id;
    QString caption;
    QString request;
    /// It asks for a second click.
    bool guarded = false;
    bool enabled = true;
    QString tooltip = {};
};

/// What a `ClPairRow` shows.
struct PairRow {
    QString title;
    QString detail = {};
    Color titleColor = palette::white;
    Color detailColor = palette::quiet;
    int itemId = 0;
    quint16 look = 0;
    bool golden = false;
    std::vector<Command> commands = {};
};

/// Ties the pages' buttons and fields to the clan's channel.
class Controls {
public:
    /// `redraw` runs when a guarded button is armed or disarmed.
    Controls(Module& module, Channel channel, Action redraw);

    const Channel& channel() const { return m_channel; }
    void disarm() { m_confirmation.disarm(); }

    void bind(const Widget& button, const Command& command);
    /// One button in `holder` for each command.
    void fill(const Widget& holder, const std::vector<Command>& commands);
    void setRows(const Widget& list, std::vector<PairRow> rows);

    enum class Field { KeptText, AnyText, Name, Amount };
    /// The button `<name>Button`, or Enter, sends the field `<name>Edit` after `word`. An empty name and an amount
    /// of 0 are not sent.
    void bindForm(const Widget& page, const QString& name, const QString& word, Field field);

private:
    Channel m_channel;
    TwoClick m_confirmation;
};

} // namespace velmo::clans
