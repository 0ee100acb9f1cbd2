#include "game_storage/summary_panel.h"

namespace velmo::storage {

void showSummary(const PcContext& pc, const Message& message)
{
    const Widget panel = pc.overlay("PCInfoPanel", "infoPanel");
    std::vector<Record> lines;
    for (const Record& record : message.records()) {
        if (record.tag() == u"INFO") {
            const qint64 iv = record.number(5, -1);
            panel["infoPortrait"].setImage(pc.portrait(record.text(2)));
            panel["infoName"].setText(record.text(2));
            panel["infoSub"].setText("Nivel " + record.text(3, "?")
                                     + (iv >= 0 ? format("   -   IV %d%%", iv) : QString()));
        } else if (record.tag() == u"S" || record.tag() == u"R") {
            lines.push_back(record);
        }
    }
    panel["infoList"].set("contentY", 0).setRows(std::move(lines), [](const Widget& row, const Record& line) {
        row.set("isSection", line.tag() == u"S").set("key", line.text(2)).set("value", line.text(3));
        row.set("valueColor", Color::parse(line.text(4)).value_or(palette::text));
    });
    panel["infoClose"].onClick([panel] { panel.hide(); });
    panel.show().raise();
}

} // namespace velmo::storage
