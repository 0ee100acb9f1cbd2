#pragma once

#include <QList>

#include <random>

namespace velmo::stress {

/// Copies of a message of the market, of an NPC's trade or of an item trade, each with one field dropped, doubled,
/// made 0, negative or huge, or a text emptied, made 100 kB long, invalid UTF-8 or a path, format or markup; for a
/// list, its count too. Past `most` copies, each field keeps only some of its damages, chosen by `random`. Nothing for
/// a message of another code, or one that does not read back as it came.
QList<QByteArray> fieldMutations(const QByteArray& message, std::minstd_rand& random, qsizetype most);

} // namespace velmo::stress
