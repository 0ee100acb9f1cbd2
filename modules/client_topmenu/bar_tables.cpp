/*
 * Holds the fixed tables that decide where a game button goes on the bar, which picture it gets
 * and whether it is hidden. `ButtonPool` walks the slots in order, first matching ids and then
 * words, and the drawer takes its labels and titles from here. The lookups depend on nothing but
 * their arguments and these constant tables. Slot places and category ids are joined as plain
 * text, so they must agree letter for letter.
 */
#include "client_topmenu/bar_tables.h"

#include <QHash>

namespace velmo::topmenu {

// Pool entries keep pointers to these slots, and `slotNumber` counts from the first slot up to
// such a pointer. The list must therefore stay one unchanging vector for the whole run, which the
// static gives.
const std::vector<Slot>& layout()
{
    // The order matters twice: it ranks the slots within a place, and it decides which slot may
    // choose first when two could take the same button. Words are matched as parts of a text, so
    // stems such as "informa" and "miss" stop before the endings that vary by language or accent.
    // The space in "cla " keeps it from matching "classe". `exclude` overrules a match: a tooltip
    // with both "informa" and "pokemon" does not get the "Informacoes" slot.
    static const std::vector<Slot> LAYOUT{
        {"left", "Mochila", {"healthInfo_inventory", "inventoryButton"}, {"mochila", "inventory"}},
        {"left",
         "Equipe",
         {"healthInfo_pokemons", "pokemonsButton", "teamButton", "poketeamButton", "pokemonTeamButton"},
         {"equipe"}},
        {"left",
         "Bolsa de Loot",
         {"lootBagButton", "lootbagButton", "bolsaButton"},
         {"bolsa de loot", "bolsa", "lootbag"},
         {"autoloot"}},
        {"left", "Pesca", {"healthInfo_varas", "varasButton", "fishingButton"}, {"pesca", "vara", "fishing"}},
        {"left", "Manager", {"healthInfo_info", "pokemonManagerButton", "managerButton"}, {"manager"}},
        {"left", "Evoluir", {"healthInfo_evolve", "evolveButton", "evolutionButton"}, {"evolu"}},
        {"left", "Pokedex", {"healthInfo_pokedex", "pokedexButton"}, {"pokedex"}},
        {"left", "Mover", {"healthInfo_order", "orderButton"}, {"move se", "mover"}},
        {"left", "Celular", {"phoneButton", "celularButton"}, {"celular", "telefone", "phone"}},
        {"combate", "Ranked 1v1", {"rankedButton", "rankingButton", "rankButton"}, {"ranked", "1v1", "ranking"}},
        {"combate", "Batalha", {"battleButton"}, {"batalha", "battle"}},
        {"combate",
         "Cla e Castelos",
         {"clansButton", "clanButton", "castleButton", "castelosButton"},
         {"castel", "clan", "cla "}},
        {"combate", "Especializacao", {"especButton"}, {"especializacao"}},
        {"combate", "Auto Ball", {"autoBallButton"}, {"auto ball"}},
        {"combate", "Auto Target", {"autoTargetButton"}, {"auto target"}},
        {"atalhos", "Hotbar", {"velmoHotbarButton", "hotbarButton"}, {"hotbar"}},
        {"atalhos", "Hotkeys", {"hotkeysButton"}, {"hotkey"}},
        {"atalhos", "Combo", {"comboButton"}, {"combo"}},
        {"atalhos",
         "Barra Pokemon",
         {"pokebarButton", "pokemonBarButton", "pokeTeamBarButton"},
         {"barra pokemon", "barra de pokemon", "pokebar"}},
        {"atalhos", "Mapa", {"minimapButton", "mapButton"}, {"mapa", "minimap"}},
        {"atalhos", "Autoloot", {"healthInfo_autoloot", "autolootButton", "autoLootButton"}, {"autoloot"}},
        {"social", "Insignias", {"healthInfo_badge", "badgeButton", "badgesButton", "gymButton"}, {"insign", "badge"}},
        {"social", "VIP", {"vipListButton", "vipButton"}, {"vip"}},
        {"recompensas", "Recompensa", {"dailyRewardButton", "rewardButton"}, {"recompensa", "daily", "reward"}},
        {"recompensas", "Gacha", {"gachaButton"}, {"gacha", "gatcha"}},
        {"recompensas", "Missoes Diarias", {"missionsButton", "dailyMissionsButton", "tasksButton"}, {"miss", "task"}},
        {"recompensas", "Quests", {"questLogButton", "questButton"}, {"quest"}},
        {"right", "Jornada", {"velmoJornadaButton"}, {"jornada do treinador"}},
        {"right", "Recompensas", {"velmoHorasButton"}, {"recompensas por tempo"}},
        {"right", "Streamer", {"rorozOrurevezButton"}, {"painel do streamer"}},
        {"right", "Guia", {"velmoGuideButton"}, {"guia do servidor"}},
        {"right",
         "Informacoes",
         {"infoButton", "informationButton", "motdButton"},
         {"informa"},
         {"pokedex", "pokemon", "dex"}},
        {"right", "Loja", {"shopButton", "storeButton"}, {"loja", "shop", "store"}},
        {"right", "Painel ADM", {"adminButton", "admButton", "adminPanelButton"}, {"painel adm", "admin", "adm"}},
    };
    return LAYOUT;
}

// A slot belongs to a category when its place equals the category's id. The name is what the
// drawer shows as its title.
const std::vector<Category>& categories()
{
    // `AllCategories` has no row here, so a title lookup for it finds nothing and the caller must
    // supply one.
    static const std::vector<Category> all{{"combate", "Combate", {"battle"}},
                                           {"atalhos", "Atalhos", {"hotkeys"}},
                                           {"social", "Social", {"perfil", "skills"}},
                                           {"recompensas", "Recompensas", {"gift"}}};
    return all;
}

// The result has no file extension: "gift" gives "/images/topbuttons/velmo/gift".
QString iconPath(const QString& name)
{
    return "/images/topbuttons/velmo/" + name;
}

// The id decides first, then the file name of the button's present picture, and last that file
// name itself. So `comboButton` gives "spelllist" whatever its picture is, an unlisted id with
// ".../order.png" gives "hand", and one with ".../mapa.png" gives "mapa".
QString velmoIcon(const QString& id, const QString& path)
{
    // Keys are matched exactly, letter case included, which is why spellings such as
    // `lootBagButton` and `lootbagButton` both have a row. Ids that start with `healthInfo_` have
    // none, so their picture follows from the file name.
    static const QHash<QString, QString> ICON_BY_ID{
        {"velmoJornadaButton", "shieldstar"},
        {"logoutButton", "logout"},
        {"optionsButton", "options"},
        {"audioButton", "audio"},
        {"hotkeysButton", "hotkeys"},
        {"battleButton", "battle"},
        {"vipListButton", "viplist"},
        {"minimapButton", "minimap"},
        {"questLogButton", "questlog"},
        {"notebookButton", "questlog"},
        {"skillsButton", "skills"},
        {"inventoryButton", "inventory"},
        {"lootButton", "loot"},
        {"lootBagButton", "loot"},
        {"lootbagButton", "loot"},
        {"spellListButton", "spelllist"},
        {"comboButton", "spelllist"},
        {"terminalButton", "terminal"},
        {"moduleManagerButton", "modulemanager"},
        {"motdButton", "motd"},
        {"healthInfoButton", "healthinfo"},
        {"cooldownButton", "cooldowns"},
        {"combatControlsButton", "combatcontrols"},
        {"storeButton", "emerald_shop"},
        {"shopButton", "emerald_shop"},
        {"particlesButton", "particles"},
        {"unjustifiedPointsButton", "unjustifiedpoints"},
        {"enterGameButton", "login"},
        {"pokebarButton", "pokeball"},
        {"pokemonsButton", "pokeball"},
        {"teamButton", "pokeball"},
        {"creatureButton", "pokeball"},
        {"pokemonTeamButton", "pokeball"},
        {"poketeamButton", "pokeball"},
        {"pokedexButton", "pokedex"},
        {"phoneButton", "phone"},
        {"celularButton", "phone"},
        {"dailyRewardButton", "gift"},
        {"gachaButton", "gacha"},
        {"clansButton", "castle"},
        {"castleButton", "castle"},
        {"castelosButton", "castle"},
        {"missionsButton", "missions"},
        {"adminButton", "crown"},
        {"mailButton", "mail"},
        {"bankButton", "coins"},
        {"vivoruzoButton", "coins"},
        {"varasButton", "fishing"},
        {"fishingButton", "fishing"},
        {"velmoHotbarButton", "hotbar"},
        {"evolveButton", "atom"},
        {"evolutionButton", "atom"},
        {"gymButton", "gym"},
        {"badgeButton", "gym"},
        {"badgesButton", "gym"},
        {"orderButton", "hand"},
        {"infoButton", "info"},
        {"autolootButton", "autoloot"},
        {"autoLootButton", "autoloot"},
        {"pcButton", "pc"},
        {"pcStorageButton", "pc"},
        {"storageButton", "pc"},
        {"marketButton", "pc"},
        {"pcMarketButton", "pc"},
        {"rankingButton", "ranking"},
        {"rankButton", "ranking"},
        {"rankedButton", "ranking"},
    };
    // Keys are bare file names, without folder or extension, as the lines below cut them.
    static const QHash<QString, QString> ICON_BY_FILE{
        {"order", "hand"},        {"info", "info"},       {"evolve", "atom"},       {"badge", "gym"},
        {"coin", "coins"},        {"balls", "pokeball"},  {"pokemons", "pokeball"}, {"varas", "fishing"},
        {"autoloot", "autoloot"}, {"purse", "coins"},     {"pokedex", "pokedex"},   {"inventory", "inventory"},
        {"loot", "loot"},         {"fishing", "fishing"},
    };
    // A path without a slash is taken whole, and an empty path gives an empty name.
    QString file = path.section(u'/', -1);
    // Other extensions, and ".PNG" in capitals, stay part of the name and so miss the table.
    if (file.endsWith(".png"))
        file.chop(4);
    // With an unlisted id and an empty path the result is empty.
    return ICON_BY_ID.value(id, ICON_BY_FILE.value(file, file));
}

// An empty list gives false, so a slot without `exclude` turns nothing away. An empty word would
// match any text, so callers must not pass one. Accented letters differ from plain ones: "missoes"
// does not match "missões".
bool containsAny(const QString& text, const QStringList& words)
{
    return std::ranges::any_of(words, [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
}

// The exceptions are tested before anything else, then the exact ids, then the words in any of the
// three texts.
bool isHiddenButton(const QString& id, const QString& description, const QString& icon)
{
    // `helpButton` needs its row, because its id contains none of the words below.
    static const QStringList HIDDEN_IDS{"guideButton", "helpButton", "tutorialButton", "manualButton"};
    // Matched inside longer words too, so any id, description or icon path that contains "manual"
    // hides its button.
    static const QStringList HIDDEN_WORDS{"guide", "guia", "tutorial", "manual"};
    // These two have slots of their own on the right. Without this test `velmoGuideButton` would
    // be hidden, since its id contains "guide".
    if (id == u"rorozOrurevezButton" || id == u"velmoGuideButton")
        return false;
    // The spaces keep a word from forming across the border of two texts, such as an id ending in
    // "gui" before a description starting with "a".
    return HIDDEN_IDS.contains(id) || containsAny(id + u' ' + description + u' ' + icon, HIDDEN_WORDS);
}

} // namespace velmo::topmenu
