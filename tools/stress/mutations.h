#pragma once

#include <QStringList>

#include <functional>
#include <random>

namespace velmo::stress {

/// One way to damage a channel text. Tags and the headers of parts are kept, so that the damage gets past them.
struct Mutation {
    QString name;
    std::function<QString(const QString&)> apply;
};

/// Each bad value in every field at once, and `rounds` times in a random few of them; then fields and lines dropped
/// and doubled, one field made 100 kB long and one of that length put in.
std::vector<Mutation> textMutations(std::minstd_rand& random, int rounds);

/// A binary message with extreme numbers written over it, cut short, and with a tail. Its code stays.
QList<QByteArray> binaryMutations(const QByteArray& message, std::minstd_rand& random);

/// What two texts have in common when the same code reads them: their tags.
QStringList shapesOf(const QString& text);

} // namespace velmo::stress
