#pragma once

#include "engine/world/outfit.h"
#include "gamelib/login_session.h"

#include <QHash>

namespace velmo::entergame {

/// What the web site knows of a character beyond its name.
struct Card {
    qint64 level = 0;
    /// Of type 0 when there is no look.
    Outfit outfit;
    QString profession;
    QString clan;
};

/// The request for the cards of the first 20 characters.
QString cardsUrl(const QString& site, const std::vector<CharacterRecord>& characters);
/// By case-folded name.
QHash<QString, Card> readCards(const QString& body);

/// Such as "Premium (12 dias)".
QString subscriptionText(const AccountRecord& account);
bool endsSoon(const AccountRecord& account);

} // namespace velmo::entergame
