/*
 * Reads the guide from JSON into categories of pages and decides which pages a search keeps. Only
 * the page's side is lowered in matches, so its words must come from searchWords or be in lower
 * case already.
 */
#include "game_tutorial/pages.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace velmo::tutorial {

std::vector<Category> readGuide(const QJsonObject& data)
{
    std::vector<Category> guide;
    // Qt reads a missing key or a wrong type as an empty array or string, so an incomplete file
    // gives a shorter guide, not a failure.
    for (const QJsonValue& categoryValue : data["GUIA_VELMO"].toArray()) {
        const QJsonObject category = categoryValue.toObject();
        Category read{.name = category["name"].toString()};
        for (const QJsonValue& pageValue : category["pages"].toArray()) {
            const QJsonObject page = pageValue.toObject();
            // Each page carries its category's name, so that matches can search it from the page
            // alone.
            Page entry{.id = page["id"].toString(),
                       .title = page["title"].toString(),
                       .category = read.name,
                       .text = page["text"].toString()};
            for (const QJsonValue& item : page["items"].toArray())
                entry.items.push_back(item.toInt());
            for (const QJsonValue& name : page["itemNames"].toArray())
                entry.itemNames << name.toString();
            for (const QJsonValue& poke : page["pokes"].toArray())
                entry.pokes << poke.toString();
            read.pages.push_back(std::move(entry));
        }
        guide.push_back(std::move(read));
    }
    return guide;
}

QStringList searchWords(const QString& search)
{
    static const QRegularExpression blanks("\\s+");
    return search.toLower().split(blanks, Qt::SkipEmptyParts);
}

bool matches(const Page& page, const QStringList& words)
{
    const QString haystack = (page.title + " " + page.category + " " + page.text).toLower();
    // With no words this is true, so a blank search keeps every page.
    return std::ranges::all_of(words, [&](const QString& word) { return haystack.contains(word); });
}

} // namespace velmo::tutorial
