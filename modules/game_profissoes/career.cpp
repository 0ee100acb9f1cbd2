/*
 * Holds the fixed table of professions and fills a Career from one record. The views look up
 * names, colours and icons by key through ProfessionInfo::of(), while levels come from the Career.
 */
#include "game_profissoes/career.h"

#include "game_profissoes/looks.h"

namespace velmo::profissoes {

const std::array<ProfessionInfo, 4>& ProfessionInfo::all()
{
    static const std::array<ProfessionInfo, 4> PROFESSION_INFO{{
        {"engineer", "ENGENHEIRO", "#FFC83D", "device_icon.png", "Tecnologia, maquinas e equipamentos",
         "Pokebolas: Base Ball ate Ultraball\nAparelhos: detectores, scanners e maquinas"},
        {"fisher", "PESCADOR", "#45A8FF", "fishing_icon.png", "Pesca, recursos aquaticos e iscas",
         "Varas: Old Rod ate Ultra Rod\nIscas: simples, aquatica, rara e dourada"},
        {"adventurer", "AVENTUREIRO", "#72E6A0", "pokeball_icon.png", "Exploracao, descoberta e coleta",
         "Exploracao: kits, bussola e lanterna\nReliquias: fragmentos ate artefatos"},
        {"stylist", "ESTILISTA", "#C46BE0", "pokeball_icon.png", "Roupas, acessorios e personalizacao",
         "Roupas: camisas, capas e chapeus\nBolsas: backpacks tematicas por tipo"},
    }};
    return PROFESSION_INFO;
}

ProfessionInfo ProfessionInfo::of(const QString& key)
{
    const auto found = std::ranges::find(all(), key, &ProfessionInfo::key);
    return found == all().end() ? ProfessionInfo{key, key.toUpper(), palette::muted, {}, {}, {}} : *found;
}

void Career::readState(const Record& record)
{
    // Fields 3 and 9 are the levels. Where the experience needed is left out it becomes the level
    // plus one, so level 7 gives 8 and level 0 still gives 1.
    primary = {record.filledText(2, "none"), record.number(3), record.number(4),
               record.number(6, record.number(3) + 1)};
    secondary = {record.filledText(8, "none"), record.number(9), record.number(10),
                 record.number(11, record.number(9) + 1)};
    // Kept at 1 or more because the header divides by it to get the career percentage.
    maxLevel = std::max<qint64>(1, record.number(5, 250));
    secUnlocked = record.flag(13);
    // The present cost is its own fallback, so a record without this field keeps the last known
    // cost.
    changeCost = record.number(14, changeCost);
    ruderevuv = record.number(15);
}

qint64 Career::levelFor(const QString& key) const
{
    return secondary.isHeld() && key == secondary.key ? secondary.level : primary.level;
}

} // namespace velmo::profissoes
