/*
 * Checks the search on one made-up page, then the real guide against the item manifests of the
 * source tree. The second test gathers the ids of carried items first and looks up each page's
 * items among them.
 */
#include "game_tutorial/pages.h"
#include "tools/testing/testing.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace velmo::tutorial {
namespace {

TEST(GuideSearch, EveryWordStandsAsPlainTextInTitleCategoryOrText)
{
    // The signs in this text tell plain search from patterns: as a pattern "(ou" would be invalid
    // and "c.ptura" would match "Captura".
    const Page page{.title = "A Auto Ball", .category = "Captura", .text = "Ctrl+Shift+B liga (ou desliga)."};
    const struct {
        const char* search;
        bool found;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"AUTO captura", true},
        {"captura\tauto", true},
        {"ctrl+shift+b", true},
        {"(ou", true},
        {"auto loja", false},
        {"c.ptura", false},
        {"ball captura desliga", true},
    };
    for (const auto& test : cases)
        EXPECT_EQ(matches(page, searchWords(test.search)), test.found) << test.search;
}

QJsonObject readJson(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    // A file that can't be read or parsed ends as an empty object, which the assertions on empty
    // results below are there to catch.
    return QJsonDocument::fromJson(file.readAll()).object();
}

TEST(GuideContent, EveryPictureOfAPageIsAnItemThatAPlayerCarries)
{
    QStringList manifests{sourcePath("data/things.json")};
    const QDir modules(sourcePath("modules"));
    for (const QString& module : modules.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QFile::exists(modules.filePath(module + "/things.json")))
            manifests << modules.filePath(module + "/things.json");
    }
    QSet<int> carried;
    for (const QString& manifest : manifests) {
        const QJsonObject items = readJson(manifest)["items"].toObject();
        for (const QJsonValue& item : items) {
            // Split into words, so that a longer word containing "carried" does not count.
            if (item["is"].toString().split(u' ').contains("carried"))
                carried.insert(item["id"].toInt());
        }
    }
    ASSERT_FALSE(carried.isEmpty());
    const std::vector<Category> guide = readGuide(readJson(sourcePath("modules/game_tutorial/guia_conteudo.json")));
    // An empty guide would leave the loops nothing to check, and the test would pass.
    ASSERT_FALSE(guide.empty());
    for (const Category& category : guide) {
        for (const Page& page : category.pages) {
            for (const int item : page.items)
                EXPECT_TRUE(carried.contains(item)) << page.id.toStdString() << " shows " << item;
        }
    }
}

} // namespace
} // namespace velmo::tutorial
