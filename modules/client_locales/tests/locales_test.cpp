/*
 * Checks number formatting, fallback for texts without a translation, and whether the language
 * tables cover the client's texts. A fixture starts an offline client and takes its loaded locale
 * module, so the tests run against the real records. The last two tests work as a pair: one
 * compares the installed locales with the list of needed texts, the other compares that list with
 * the literals in the sources.
 */
#include "client_locales/locales.h"
#include "engine/core/files.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QRegularExpression>

namespace velmo::locales {
namespace {

class Translation : public testing::Test {
protected:
    scenario::Stage stage{{.offline = true}};
    // Members initialise in order of declaration, so `stage` must stay above this reference, which
    // points into its client.
    Locales& locales = static_cast<Locales&>(*stage.client().modules().find("client_locales"));
};

TEST_F(Translation, NumbersTakeTheLocalesSeparators)
{
    EXPECT_EQ(locales.tr(999999999), "999.999.999");
    EXPECT_EQ(locales.tr(-123456.75), "-123.456,75");
    locales.setLocale("en");
    // A text of digits is grouped like a number.
    EXPECT_EQ(locales.tr("7171"), "7,171");
}

TEST_F(Translation, AServersTextIsNoFormat)
{
    // The entries merge into the "pt" that is already there, so "Accept" below still has its
    // translation. An entry with `nullopt` counts as present but yields the source text.
    locales.installLocale({.name = "pt", .translation = {{"Volume: %d", "Som: %d"}, {"Kept", std::nullopt}}});
    EXPECT_EQ(locales.tr("Volume: %d", 50), "Som: 50");
    EXPECT_EQ(locales.tr("Accept"), "Aceitar");
    EXPECT_EQ(locales.tr("Kept"), "Kept");
    EXPECT_EQ(locales.tr("%s%n"), "%s%n");
    EXPECT_EQ(stage.logged().filter("Unable to translate").last(), "Unable to translate: \"%s%n\"");
}

TEST_F(Translation, EveryLanguageHasEveryText)
{
    for (const auto& [name, locale] : locales.getInstalledLocales()) {
        for (const QString& text : locales.neededTranslations())
            EXPECT_TRUE(name == u"en" || locale.translation.contains(text)) << qPrintable(name + ": " + text);
    }
}

TEST_F(Translation, EveryTextInTheSourcesIsNeeded)
{
    const QRegularExpression call(R"re(\btr\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    // tr(on ? "Hide" : "Show") needs both.
    const QRegularExpression choice(R"re(\btr\([^()";]*\?\s*("(?:[^"\\]|\\.)*")\s*:\s*("(?:[^"\\]|\\.)*"))re");
    const auto isNeeded = [&](const QString& literal) {
        // The brackets turn the C++ literal into a JSON array of one text, so the parser resolves
        // escapes such as \n before the lookup.
        return locales.neededTranslations().contains(
            QJsonDocument::fromJson('[' + literal.toUtf8() + ']')[0].toString());
    };
    int calls = 0;
    int choices = 0;
    for (const char* folder : {"modules", "data"}) {
        QDirIterator sources(sourcePath(folder), {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            if (sources.next().contains("/tests/"))
                continue;
            const QString source = QString::fromUtf8(*files::read(sources.filePath()));
            for (const auto& match : call.globalMatch(source)) {
                // Adjacent literals are one text to the compiler: "Hello " "world" becomes "Hello
                // world".
                const QString literal = match.captured(1).replace(QRegularExpression("\"\\s+\""), "");
                EXPECT_TRUE(isNeeded(literal)) << qPrintable(sources.filePath() + literal);
                ++calls;
            }
            for (const auto& match : choice.globalMatch(source)) {
                for (const QString& literal : {match.captured(1), match.captured(2)})
                    EXPECT_TRUE(isNeeded(literal)) << qPrintable(sources.filePath() + literal);
                ++choices;
            }
        }
    }
    // Without these minimums, a wrong folder or a pattern that matches nothing would let the test
    // pass without checking a single text.
    EXPECT_GT(calls, 100);
    EXPECT_GT(choices, 5);
}

} // namespace
} // namespace velmo::locales
