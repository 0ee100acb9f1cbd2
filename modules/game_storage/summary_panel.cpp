/*
 * Fills the info overlay from one message and then brings it to the front. An INFO record writes
 * the header as it is read, while S and R records gather in one list in the order they came. That
 * order alone ties a row to the title above it.
 */
#include "game_storage/summary_panel.h"

namespace velmo::storage {

void showSummary(const PcContext& pc, const Message& message)
{
    const Widget panel = pc.overlay("PCInfoPanel", "infoPanel");
    // A section's title, or one of its rows.
    std::vector<std::pair<bool, Record>> lines;
    readLines(message, {
                           {"INFO",
                            [&](const Record& record) {
                                // The fallback of -1 stands for a record without this value.
                                // Anything negative leaves the percentage out, whereas 0 still
                                // shows as "IV 0%".
                                const qint64 iv = record.number(5, -1);
                                panel["infoPortrait"].setImage(pc.portrait(record.text(2)));
                                panel["infoName"].setText(record.text(2));
                                panel["infoSub"].setText("Nivel " + record.text(3, "?")
                                                         + (iv >= 0 ? format("   -   IV %d%%", iv) : QString()));
                            }},
                           {"S", [&](const Record& record) { lines.emplace_back(true, record); }},
                           {"R", [&](const Record& record) { lines.emplace_back(false, record); }},
                       });
    // The list starts at its top, even if the last summary was left scrolled down.
    panel["infoList"]
        .set("contentY", 0)
        .setRows(std::move(lines), [](const Widget& row, const std::pair<bool, Record>& entry) {
            const auto& [isSection, line] = entry;
            row.set("isSection", isSection).set("key", line.text(2)).set("value", line.text(3));
            // A colour that does not parse gives way to the palette's text colour.
            row.set("valueColor", Color::parse(line.text(4)).value_or(palette::text));
        });
    panel["infoClose"].onClick([panel] { panel.hide(); });
    panel.show().raise();
}

} // namespace velmo::storage
