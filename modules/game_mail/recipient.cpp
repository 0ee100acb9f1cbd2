/*
 * Looks up the recipient by id and shows the answer. requestRecipient() only sends the question;
 * m_recipient is filled when showRecipient() gets the reply, and editing the id field empties it
 * through dropRecipient(). Either change disarms the send button before the parcel is redrawn, so
 * a confirmation cannot carry over to another player.
 */
#include "game_mail/mail.h"

#include "gamelib/digits.h"

// The recipient, looked up by the id the player types.

namespace velmo::mail {
namespace {

constexpr Color NeutralAvatar = Color::rgb(0x24415f);
constexpr Color FoundAvatar = Color::rgb(0x2e7d4a);

QString initialOf(const QString& name)
{
    // Leading digits and signs are skipped: "7 ana" gives "A", and a name without letters gives
    // "?".
    const auto letter = std::ranges::find_if(name, [](QChar character) { return character.isLetter(); });
    return letter == name.end() ? "?" : QString(*letter).toUpper();
}

} // namespace

void Mail::requestRecipient()
{
    // Text without digits sends nothing.
    if (const std::optional<qint64> id = firstNumber(m_window["rcptEdit"].text()))
        m_channel.send("RCPT", *id);
}

void Mail::showRecipient(const Record& record)
{
    const qint64 id = record.number(2);
    const Widget avatar = m_window["rcptAvatar"];
    // An id of 0 or below means that no player was found; the record's third field may then carry
    // the message to show.
    if (id <= 0) {
        m_recipient.reset();
        avatar.set("letter", "?").setBackgroundColor(NeutralAvatar);
        m_window["rcptName"].setText(record.text(3, "Nao encontrado")).setColor(palette::failure);
        m_window["rcptInfo"].setText("Digite o ID do jogador.").setColor(palette::hint);
    } else {
        m_recipient = Recipient{id, record.text(3, "?")};
        avatar.set("letter", initialOf(m_recipient->name)).setBackgroundColor(FoundAvatar);
        m_window["rcptName"].setText(m_recipient->name).setColor(palette::white);
        const bool online = record.text(5) == u"1";
        m_window["rcptInfo"]
            .setText(format("ID %d  |  Lv %s  |  %s", id, record.text(4, "?"), online ? "online" : "offline"))
            .setColor(online ? palette::success : palette::quiet);
    }
    disarm();
    renderBasket();
}

void Mail::dropRecipient()
{
    m_recipient.reset();
    drawEmptyRecipient(m_window.widget());
    disarm();
    renderBasket();
}

void Mail::drawEmptyRecipient(const Widget& window)
{
    window["rcptAvatar"].set("letter", "?").setBackgroundColor(NeutralAvatar);
    window["rcptName"].setText("Ninguem escolhido").setColor(palette::quiet);
    window["rcptInfo"].setText("Digite o ID e clique em Buscar.").setColor(palette::hint);
}

} // namespace velmo::mail
