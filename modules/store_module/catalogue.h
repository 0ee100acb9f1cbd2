#pragma once

#include "engine/core/record.h"

#include <vector>

namespace velmo::store {

struct StoreCategory {
    qint64 id = 0;
    QString name;
    /// The banner's text, with its line breaks.
    QString desc;
    QString image;
    QString icon;
};

struct StoreProduct {
    qint64 id = 0;
    qint64 cat = 0;
    QString name;
    qint64 price = 0;
    QString image;
    /// With its line breaks; empty when there is none.
    QString tip;
    bool owned = false;
};

struct Balance {
    qint64 balance = 0;
    qint64 bank = 0;
    qint64 pocket = 0;

    static Balance read(const Record& record);
};

/// What the store sells, as the server last sent it.
struct StoreContent {
    Balance balance;
    /// Of the site where Donate is bought; empty when there is none.
    QString url;
    bool transfer = true;
    std::vector<StoreCategory> categories;
    std::vector<StoreProduct> products;

    static StoreContent read(const Message& message);

    const StoreCategory* category(qint64 id) const;
    /// With a search text, those of any category whose names hold it; otherwise those of the category.
    std::vector<StoreProduct> shown(qint64 category, const QString& search) const;
    void markOwned(qint64 id);
};

/// Only a web address counts as the site's; anything else is none.
QString siteAddress(const QString& text);

} // namespace velmo::store
