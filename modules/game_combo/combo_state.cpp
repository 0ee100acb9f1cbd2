/*
 * Reads the server's combo record and chooses the one line and bar ratio that describe it. The
 * cases are tried in order, and the first match wins.
 */
#include "game_combo/combo_state.h"

#include "engine/core/text.h"
#include "engine/ui/palette.h"

namespace velmo::combo {

ComboState ComboState::read(const Record& record)
{
    return {.on = record.flag(2), .step = record.number(3), .total = record.number(4), .text = record.text(5)};
}

StatusLine ComboState::statusLine() const
{
    // This must come before the plain off case, which would otherwise hide the reason for
    // stopping.
    if (isFarewell())
        return {text, text == u"Combo concluido" ? palette::ready : palette::warning};
    if (!on)
        return {format("Clique ou %s", HOTKEY), palette::hint};
    if (!text.isEmpty() && text != u"Ligado")
        return {text, palette::highlight};
    // Step 2 of 5 reads "Golpe 2 de 5"; a total of zero never reaches ratio().
    if (total > 0)
        return {format("Golpe %d de %d", step, total), palette::white, ratio(step, total)};
    return {"Ligado", "#4fe07a"};
}

} // namespace velmo::combo
