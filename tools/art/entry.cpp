/*
 * Reads manifest values with checks on type and range. Failures throw Error; fail() puts the
 * entry's place in front of the text, and child() lengthens that place by the child's name.
 */
#include "tools/art/entry.h"

namespace velmo::art {

QColor parseColor(const QString& text)
{
    const bool hasAlpha = text.size() == 9 && text.startsWith(u'#');
    // Qt reads eight digits as #AARRGGBB, so the last two move to the front: "#11223380" becomes
    // "#80112233".
    const QColor color = QColor::fromString(hasAlpha ? u'#' + text.last(2) + text.sliced(1, 6) : text);
    if (!color.isValid())
        throw Error('"' + text + "\" is not a colour");
    return color;
}

Entry Entry::child(const QString& name, const QJsonValue& value, const QJsonObject& defaults) const
{
    // For a value that is no object, toObject() gives an empty one, so the entry exists in time to
    // name the child in the error.
    Entry entry(m_place + ": \"" + name + '"', value.toObject());
    if (!value.isObject())
        entry.fail("is not an object");
    for (const QString& key : defaults.keys()) {
        if (!entry.has(key))
            entry.m_values[key] = defaults[key];
    }
    return entry;
}

void Entry::allowOnly(const QString& keys) const
{
    const QStringList known = keys.split(u' ');
    for (const QString& key : m_values.keys()) {
        if (!known.contains(key))
            fail("unknown key \"" + key + "\" (known: " + keys + ')');
    }
}

void Entry::fail(const QString& problem) const
{
    throw Error(m_place + ": " + problem);
}

QString Entry::text(const QString& key, const QString& fallback) const
{
    if (has(key) && !m_values[key].isString())
        fail('"' + key + "\" is not a text");
    return m_values[key].toString(fallback);
}

double Entry::number(const QString& key, double fallback) const
{
    if (has(key) && !m_values[key].isDouble())
        fail('"' + key + "\" is not a number");
    return m_values[key].toDouble(fallback);
}

int Entry::bounded(const QString& key, int fallback, int least, int most) const
{
    const double value = number(key, fallback);
    // Checked before rounding: with a least of 1, 0.6 fails although it would round to 1.
    if (value < least || value > most)
        fail(QString("\"%1\" is a number from %2 to %3").arg(key).arg(least).arg(most));
    return qRound(value);
}

QColor Entry::color(const QString& key, const QColor& fallback) const
{
    // An error from text() already starts with the place and passes through blame() unchanged; one
    // from parseColor() gains it here.
    return has(key) ? blame([&] { return parseColor(text(key)); }) : fallback;
}

} // namespace velmo::art
