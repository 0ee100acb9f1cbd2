/*
 * Draws the profile page from the cached Profile by writing texts, colours and bar fills into
 * widgets found by id. redraw fetches the profile once and hands it to one helper per card; the
 * helpers write separate widgets and do not depend on each other's order. Some values come from
 * elsewhere: the level card reads the live player, the activity card the scheduler's clock, and
 * the identity card the respect kept in the cache. Missing values mostly get a fallback text, but
 * the name and outfit are written only when there is a live player.
 */
#include "engine/ui/creature_widget.h"
#include "engine/world/local_player.h"
#include "game_pokemonmanager/pokemonmanager.h"
#include "gamelib/duration.h"
#include "gamelib/formatting.h"

namespace velmo::manager {
namespace {

// The three limits are in minutes, like Profile::stamina: 2520, 2340 and 840.
constexpr qint64 MaxStamina = 42 * 60;
constexpr qint64 BonusStamina = 39 * 60;
constexpr qint64 NormalStamina = 14 * 60;

// Below one hour only whole minutes are shown, so 3599 seconds gives "59m" and 59 seconds gives
// "0m".
QString pmProfileDuration(qint64 seconds)
{
    return seconds >= SecondsPerHour ? hoursText(seconds) : format("%dm", seconds / 60);
}

// The names in the table must be lowercase, because the profession is lowered before it is
// compared. The caller chooses the colour for a name that is not listed.
Color professionColor(const QString& profession, Color other)
{
    static constexpr std::pair<const char*, quint32> Colors[] = {
        {"engenheiro", 0xffc83d}, {"pescador", 0x45a8ff}, {"aventureiro", 0x72e6a0}, {"estilista", 0xc46be0}};
    for (const auto& [name, color] : Colors) {
        if (profession.toLower() == name)
            return Color::rgb(color);
    }
    return other;
}

// Tests the limits from the highest down, so each one needs only a lower bound: 2340 minutes is
// still a bonus, 2339 is normal and 839 is low. A missing value is handled first, because it must
// not read as low stamina.
std::pair<const char*, Color> staminaStatus(std::optional<qint64> stamina)
{
    if (!stamina)
        return {"SEM DADOS DO SERVIDOR", tone::dim};
    if (*stamina >= BonusStamina)
        return {"BONUS DE EXPERIENCIA", tone::gold};
    if (*stamina >= NormalStamina)
        return {"NORMAL", tone::ready};
    return {"BAIXA - DESCANSE", tone::red};
}

class ProfilePage : public Page {
public:
    using Page::Page;

    void redraw() override
    {
        const Profile& profile = m_cache.profile();
        drawLevel(profile);
        drawIdentity(profile);
        drawActivity(profile);
        drawStamina(profile.stamina);
        drawFishing(profile);
        drawProfession(profile);
    }

private:
    void drawLevel(const Profile& profile)
    {
        const auto player = m_manager.game().localPlayer();
        // The live player's percentage is preferred to the one in the record, which is only as
        // recent as its arrival. It is capped at 100 here because it has not passed through
        // Profile::read, which bounds the other.
        const int percent = player ? std::min<int>(100, player->stats.levelPercent) : profile.levelPercent;
        // Without a live player the outfit and name widgets keep what they had.
        if (player) {
            CreatureWidget(m_view["profileOutfit"]).setOutfit(player->outfit);
            write(m_view["profileName"], player->name);
        }
        write(m_view["profileLevelValue"], format("LV %d", profile.level));
        write(m_view["profileLevelPercent"], format("%d%%", percent));
        drawBar(m_view["profileLevelFill"], percent / 100.0, progressColor(percent / 100.0));
        write(m_view["profileExperience"], "XP " + amountText(profile.experience));
    }

    void drawIdentity(const Profile& profile)
    {
        write(m_view["profileTown"], "CIDADE: " + (profile.town.isEmpty() ? "-" : profile.town.toUpper()));
        write(m_view["profileRespect"], "RESPEITO: " + amountText(m_cache.respect()));
        const qint64 days = profile.premiumDays;
        // Exactly one day takes the singular, "VIP - 1 DIA"; zero days means a free account.
        write(m_view["profilePremium"],
              days > 0 ? format(days == 1 ? "VIP - %d DIA" : "VIP - %d DIAS", days) : "CONTA GRATUITA",
              days > 0 ? tone::gold : tone::muted);
        // The rank is joined on only when there is one, so no dangling dash appears. The result is
        // used only if the guild itself has a name.
        const QString guild = profile.guildRank.isEmpty() ? profile.guild : profile.guild + " - " + profile.guildRank;
        if (profile.guild.isEmpty())
            write(m_view["profileGuild"], "SEM GUILD", tone::dim);
        else
            write(m_view["profileGuild"], "GUILD: " + guild.toUpper(), tone::sky);
        if (profile.house.isEmpty())
            write(m_view["profileHouse"], "SEM CASA", tone::dim);
        else
            write(m_view["profileHouse"], "CASA: " + profile.house.toUpper(), tone::ready);
    }

    void drawActivity(const Profile& profile)
    {
        const qint64 now = m_manager.scheduler().unixTime();
        // The record is a snapshot, so the time since its arrival is added to both counters: 7200
        // seconds received 600 seconds ago shows as 7800. With no arrival time, or a clock that
        // has moved back, the addition is 0. This needs receivedAt to come from the same clock as
        // now.
        const qint64 elapsed = std::max<qint64>(0, now - profile.receivedAt.value_or(now));
        const qint64 total = profile.onlineSeconds + elapsed;
        write(m_view["profileTimeTotal"], pmProfileDuration(total));
        write(m_view["profileTimeTotalSub"], amountText(total / SecondsPerDay) + " DIA(S) DE JOGO");
        write(m_view["profileTimeSession"], pmProfileDuration(profile.sessionSeconds + elapsed));
        write(m_view["profileTimeSessionSub"], "DESDE O ULTIMO LOGIN");

        const qint64 created = profile.accountCreated;
        // With no creation time this age would count from the epoch, so both texts below test
        // created before they use it. The division drops part days.
        const qint64 age = std::max<qint64>(0, now - created) / SecondsPerDay;
        write(m_view["profileSince"],
              created > 0 ? QDateTime::fromSecsSinceEpoch(created).toString("dd/MM/yyyy") : "-");
        write(m_view["profileSinceSub"], created > 0 ? format("HA %s DIAS", amountText(age)) : "");
        write(m_view["profileDeaths"], amountText(profile.deaths), profile.deaths > 0 ? tone::white : tone::ready);
        write(m_view["profileDeathsSub"], profile.deaths > 0 ? "REGISTRADAS NO SERVIDOR" : "NENHUMA MORTE");
    }

    void drawStamina(std::optional<qint64> stamina)
    {
        // The clamp serves the text and the bar, while staminaStatus gets the optional itself. A
        // missing value thus shows "-" and its own status over an empty bar, and a real 0 shows as
        // low.
        const qint64 minutes = std::clamp<qint64>(stamina.value_or(0), 0, MaxStamina);
        const auto [status, color] = staminaStatus(stamina);
        m_view["profileStaminaCard"].set("accent", color);
        write(m_view["profileStaminaValue"], stamina ? hoursText(minutes * 60) : "-");
        write(m_view["profileStaminaPercent"], "MAX 42h");
        write(m_view["profileStaminaStatus"], status, color);
        m_view["profileStaminaFill"].setRatio(minutes, MaxStamina);
    }

    void drawFishing(const Profile& profile)
    {
        write(m_view["profileFishingValue"], format("NIVEL %d", profile.fishingLevel));
        write(m_view["profileFishingPercent"], format("%d%%", profile.fishingPercent));
        // The percentage was bounded to 0..100 when it was read, so the remainder cannot go
        // negative; 35 gives 65.
        write(m_view["profileFishingStatus"], format("%d%% PARA O PROXIMO NIVEL", 100 - profile.fishingPercent));
        m_view["profileFishingFill"].setRatio(profile.fishingPercent, 100);
    }

    void drawProfession(const Profile& profile)
    {
        const bool has = profile.hasProfession();
        // An unlisted profession, or none, falls back to this violet, which the card title takes
        // even when the accent is idle.
        const Color color = professionColor(profile.profession, Color::rgb(0xc77dff));
        m_view["profileProfessionCard"].set("accent", has ? color : tone::idle);
        m_view["profileProfessionCardTitle"].setColor(color);
        write(m_view["playerProfession"], has ? profile.profession.toUpper() : "SEM PROFISSAO",
              has ? tone::white : tone::muted);
        write(m_view["profileProfessionPercent"], has ? format("%d%%", profile.professionPercent) : "");
        m_view["profileProfessionFill"].setRatio(has ? profile.professionPercent : 0, 100);

        const Widget status = m_view["profileProfessionStatus"];
        // A second profession replaces the "/ 250" form with both levels. If its name has no
        // colour of its own, the line keeps the main profession's colour. The 250 is only text
        // here and does not limit the level.
        const QString& second = profile.secondaryProfession;
        if (!has)
            write(status, "EM BREVE", tone::dim);
        else if (second.isEmpty())
            write(status, format("NIVEL %d / 250", profile.professionLevel), color);
        else
            write(status,
                  format("NV %d  +  %s NV %d", profile.professionLevel, second.toUpper(), profile.secondaryLevel),
                  professionColor(second, color));
    }
};

} // namespace

// ProfilePage is local to this source file, so other code creates it through this function.
std::unique_ptr<Page> makeProfilePage(PokemonManager& manager)
{
    return std::make_unique<ProfilePage>(manager);
}

} // namespace velmo::manager
