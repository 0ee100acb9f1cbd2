#pragma once

#include <QJsonObject>
#include <QStringList>

#include <vector>

namespace velmo::tutorial {

struct Page {
    QString id;
    QString title;
    QString category;
    QString text;
    std::vector<int> items;
    QStringList itemNames;
    QStringList pokes;
};

struct Category {
    QString name;
    std::vector<Page> pages;
};

/// The guide's whole content, from the module's data file.
std::vector<Category> readGuide(const QJsonObject& data);

/// True when every word of the search stands somewhere in the page's title, category or text, in any case.
bool matches(const Page& page, const QStringList& words);

/// The search text's words, in lower case.
QStringList searchWords(const QString& search);

} // namespace velmo::tutorial
