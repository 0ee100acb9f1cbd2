/*
 * Draws the page that shows which field abilities the player's respect unlocks, together with the
 * passive ability of the selected member. One fixed table drives it: wire() adds a card for each
 * entry and places the ticks of the respect track, and redraw() later looks up those same cards,
 * so the wiring has to come first. route() puts each ABILITY answer into the cache's training
 * data, where drawPassive() reads it. An ability is unlocked once respect is equal to its
 * requirement or above it, and the cards, the counts and the next unlock all follow that rule.
 */
#include "game_pokemonmanager/pokemonmanager.h"

namespace velmo::manager {
namespace {

// `row` names the container in the view and `card` the widget inside it; wire() adds the card
// under that pair and redraw() finds it again by the same pair, so a pair must not occur twice.
struct FieldAbility {
    const char* row;
    const char* card;
    const char* name;
    qint64 req;
    const char* picture;
};

// Entries need not be sorted by requirement, since wire() sorts its ticks and nextAbility() scans
// the whole table. A new entry needs a row that Sections lists too, or no heading will count it.
constexpr FieldAbility FieldAbilities[] = {{"abilityField", "surf", "SURF", 30, "surf"},
                                           {"abilityField", "fly", "FLY", 50, "fly"},
                                           {"abilityHeadbuttTrees", "small", "ARVORES PEQUENAS", 5, "pequenas"},
                                           {"abilityHeadbuttTrees", "medium", "ARVORES MEDIAS", 20, "medias"},
                                           {"abilityHeadbuttTrees", "large", "ARVORES GRANDES", 45, "grande"},
                                           {"abilityOther", "cut", "CUT", 5, "cut"},
                                           {"abilityOther", "rock", "ROCK SMASH", 50, "rock-smash"},
                                           {"abilityOther", "dive", "DIVE", 25, "dive"},
                                           {"abilityOther", "waterfall", "WATERFALL", 35, "waterfall"}};
// 50 with the present table; it is the full length of the respect track.
constexpr qint64 HighestReq = std::ranges::max(FieldAbilities, {}, &FieldAbility::req).req;

/// Each row of cards, with its heading.
constexpr std::pair<const char*, const char*> Sections[] = {{"abilityField", "abilityFieldTitle"},
                                                            {"abilityHeadbuttTrees", "abilityHeadTitle"},
                                                            {"abilityOther", "abilityOtherTitle"}};

class AbilitiesPage : public Page {
public:
    using Page::Page;

    void route() override
    {
        m_channel.on("ABILITY", [this](const Message& message) {
            const Record record = message.record();
            Training* training = m_cache.trainingOf(record.integer(2));
            // A record without an ability name leaves what was known of that slot untouched, and a
            // slot outside the team is ignored.
            if (!training || record.text(3).isEmpty())
                return;
            training->ability = record.text(3);
            training->abilityDesc = record.text(4);
            redrawSoon();
        });
    }

    void wire() override
    {
        QList<qint64> thresholds;
        for (const FieldAbility& ability : FieldAbilities) {
            const Widget card = m_view[ability.row].add("PMAbilityCard", ability.card);
            card["cardIcon"].setImage(managerImage(ability.picture));
            write(card["cardName"], ability.name);
            // A requirement that several abilities share gives one tick, and the highest gives
            // none because it is the end of the track. The table leaves 5, 20, 25, 30, 35 and 45,
            // so the first tick stands at 5 of 50, a tenth of the way.
            if (ability.req < HighestReq && !thresholds.contains(ability.req))
                thresholds << ability.req;
        }
        std::ranges::sort(thresholds);
        QVariantList ticks;
        for (const qint64 threshold : thresholds)
            ticks << ratio(threshold, HighestReq);
        m_view["abilitiesRespectTrack"].set("ticks", ticks);
    }

    void redraw() override
    {
        drawStrip("abilitiesPartyCard", ByPosition);
        write(m_view["abilitiesPokemonName"], member().title());
        const FieldAbility* next = nextAbility();
        drawRespect(m_view["abilitiesRespectCard"], next);
        drawPassive(m_view["abilityPassive"]);
        // Requirements are compared rather than entries, so all abilities that unlock together are
        // marked as next: with respect 46, both FLY and ROCK SMASH.
        for (const FieldAbility& ability : FieldAbilities)
            drawCard(m_view[ability.row][ability.card], ability, next && next->req == ability.req);
        for (const auto& [row, heading] : Sections)
            drawCount(m_view[heading]["sectionCount"], row, tone::muted);
    }

private:
    // The lowest requirement above the current respect, or null when nothing is left to unlock. On
    // a tie the earlier entry wins: with respect 0 it is ARVORES PEQUENAS, not CUT, though both
    // need 5.
    const FieldAbility* nextAbility() const
    {
        const FieldAbility* next = nullptr;
        for (const FieldAbility& ability : FieldAbilities) {
            if (ability.req > m_cache.respect() && (!next || ability.req < next->req))
                next = &ability;
        }
        return next;
    }

    /// Of one row, or of all when that is empty.
    void drawCount(const Widget& label, const QString& row, Color incomplete)
    {
        int all = 0;
        int unlocked = 0;
        for (const FieldAbility& ability : FieldAbilities) {
            // With respect 30, "abilityField" gives 1 of 2, as SURF needs exactly 30, and an empty
            // row gives 5 of 9.
            if (row.isEmpty() || row == ability.row) {
                ++all;
                unlocked += m_cache.respect() >= ability.req;
            }
        }
        write(label, format("%d / %d LIBERADAS", unlocked, all), unlocked == all ? tone::ready : incomplete);
    }

    void drawRespect(const Widget& card, const FieldAbility* next)
    {
        const qint64 respect = m_cache.respect();
        const double progress = ratio(respect, HighestReq);
        const Color color = next ? progressColor(progress) : tone::ready;
        card.set("accent", color);
        drawBar(card["abilitiesRespectTrack"], progress, color);
        write(card["abilitiesRespect"], respect);
        drawCount(card["abilitiesUnlocked"], {}, tone::text);
        // With respect 32 the next one is WATERFALL at 35, so 3 are missing. `next` is read only
        // where it is not null.
        write(card["abilitiesNextUnlock"],
              next ? format("PROXIMA: %s - %d RESPEITO (FALTAM %d)", next->name, next->req, next->req - respect)
                   : "TODAS AS HABILIDADES LIBERADAS",
              next ? tone::gold : tone::ready);
    }

    void drawPassive(const Widget& card)
    {
        const Training& training = m_cache.training();
        // Training is kept by slot and can hold an ability while the slot has no member, so both
        // are tested.
        const bool present = member().exists() && !training.ability.isEmpty();
        card.set("look", present ? "done" : "locked");
        write(card["passiveStatus"], present ? "ATIVA" : "NAO REGISTRADA", present ? tone::ready : tone::muted);
        if (present) {
            write(card["passiveName"], training.ability.toUpper());
            write(card["passiveDesc"], training.abilityDesc.isEmpty() ? "Habilidade passiva sempre ativa em batalha."
                                                                      : training.abilityDesc);
        } else {
            // Two cases end here, a member without an ability and no member at all, and each has
            // its own text.
            write(card["passiveName"], member().exists() ? "NENHUMA HABILIDADE ESPECIAL" : "SELECIONE UM POKEMON");
            write(card["passiveDesc"], member().exists() ? "Este pokemon nao possui hidden ability." : "");
        }
    }

    void drawCard(const Widget& card, const FieldAbility& ability, bool isNext)
    {
        const bool unlocked = m_cache.respect() >= ability.req;
        // Measured against this ability's own requirement, not the highest one: respect 10 fills
        // half of the bar for 20, but a fifth of the page's main track.
        const double progress = ratio(m_cache.respect(), ability.req);
        card.set("look", unlocked ? "done" : isNext ? "ready" : "locked");
        write(card["cardReq"], unlocked ? format("REQ %d RESPEITO", ability.req)
                                        : format("%d/%d RESPEITO", m_cache.respect(), ability.req));
        write(card["cardStatus"], unlocked ? "LIBERADO" : isNext ? "PROXIMA" : "BLOQUEADO");
        drawBar(card["cardTrack"], progress, unlocked ? tone::ready : progressColor(progress));
    }
};

} // namespace

std::unique_ptr<Page> makeAbilitiesPage(PokemonManager& manager)
{
    return std::make_unique<AbilitiesPage>(manager);
}

} // namespace velmo::manager
