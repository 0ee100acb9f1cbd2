/*
 * Parses the shop's messages into balance, categories and products, and answers the window's
 * questions about them. StoreContent::read() builds a fresh content from one message, so nothing
 * of an earlier one remains, while markOwned() changes the products in place.
 */
#include "store_module/catalogue.h"

#include <QUrl>

namespace velmo::store {
namespace {

/// The server writes a line break as a backslash and an "n".
QString withBreaks(QString text)
{
    return text.replace("\\n", "\n");
}

} // namespace

// Fields 2 to 4 hold the amounts both in a STORE line and in the BAL message, so one reader serves
// the two.
Balance Balance::read(const Record& record)
{
    return {.balance = record.number(2), .bank = record.number(3), .pocket = record.number(4)};
}

StoreContent StoreContent::read(const Message& message)
{
    StoreContent content;
    readLines(message, {
                           {"STORE",
                            [&content](const Record& record) {
                                content.balance = Balance::read(record);
                                content.url = siteAddress(record.text(5));
                                // Without this field, transfers count as allowed.
                                content.transfer = record.flag(6, true);
                            }},
                           {"C",
                            [&content](const Record& record) {
                                content.categories.push_back({.id = record.number(2),
                                                              .name = record.text(3, "?"),
                                                              .desc = withBreaks(record.text(4)),
                                                              .image = record.text(5),
                                                              .icon = record.text(6)});
                            }},
                           {"P",
                            [&content](const Record& record) {
                                content.products.push_back({.id = record.number(2),
                                                            .cat = record.number(3),
                                                            .name = record.text(4, "?"),
                                                            .price = record.number(5),
                                                            .image = record.text(6),
                                                            .tip = withBreaks(record.text(7)),
                                                            .owned = record.flag(8)});
                            }},
                       });
    return content;
}

const StoreCategory* StoreContent::category(qint64 id) const
{
    // The pointer leads into the vector and is good only until the categories change or the
    // content is replaced.
    const auto found = std::ranges::find(categories, id, &StoreCategory::id);
    return found == categories.end() ? nullptr : &*found;
}

std::vector<StoreProduct> StoreContent::shown(qint64 category, const QString& search) const
{
    std::vector<StoreProduct> found;
    for (const StoreProduct& product : products) {
        // A search text replaces the category test rather than narrowing it. The result holds
        // copies, which keep their values when the content changes.
        if (search.isEmpty() ? product.cat == category : product.name.contains(search, Qt::CaseInsensitive))
            found.push_back(product);
    }
    return found;
}

void StoreContent::markOwned(qint64 id)
{
    // No early stop: a product listed under several categories with one id is marked in each
    // place.
    for (StoreProduct& product : products) {
        if (product.id == id)
            product.owned = true;
    }
}

QString siteAddress(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // A text without a scheme, such as a bare host name, fails here and gives the empty text that
    // stands for no site.
    const bool web = url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
    return web ? url.toString() : QString();
}

} // namespace velmo::store
