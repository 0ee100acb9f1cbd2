/*
 * Checks that text widths follow the font size, that shortened text fits its room without losing
 * an accent, and that painted pages reach the document along with their fonts.
 */
#include "engine/ui/pdf_pages.h"
#include "tools/testing/testing.h"

#include <QRegularExpression>

namespace velmo::pdf {
namespace {

TEST(PdfPages, MeasuresAtFractionalSizes)
{
    // A font engine that rounded 8.5 up to 9 would make this 14 characters wider than 72 points.
    EXPECT_LE(textWidth("31/12/24 23:59", Face::Mono, 8.5), 72);
    EXPECT_NEAR(textWidth("0000000000", Face::Mono, 17), 2 * textWidth("0000000000", Face::Mono, 8.5), 0.01);
    EXPECT_GT(textWidth("Taxa", Face::Bold, 10), textWidth("Taxa", Face::Regular, 10));
}

TEST(PdfPages, CutsBetweenWholeCharacters)
{
    // Here "ã" is two QChars, the letter and U+0303 after it, and "ç" likewise, so a cut by QChar
    // count could leave a mark behind.
    const QString decomposed = QString("Joa") + QChar(0x0303) + "o Conceic" + QChar(0x0327) + QChar(0x0303) + "o";
    const double full = textWidth(decomposed, Face::Regular, 10);
    EXPECT_EQ(fitted(decomposed, Face::Regular, 10, full), decomposed);
    for (double width = 1; width < full; width += 0.5) {
        const QString cut = fitted(decomposed, Face::Regular, 10, width);
        ASSERT_FALSE(cut.isEmpty());
        EXPECT_FALSE(decomposed.mid(cut.size(), 1).at(0).isMark()) << cut.toStdString();
        // A lone first character may be wider than the room, so only longer cuts are measured.
        if (cut.size() > 1)
            EXPECT_LE(textWidth(cut, Face::Regular, 10), width);
    }
    // The first character stays, however narrow the room.
    EXPECT_EQ(fitted("Wide", Face::Bold, 20, 0), "W");
}

TEST(PdfPages, PaintsEveryPageWithItsFontsInside)
{
    std::vector<Page> pages(2);
    pages[0].marks = {Fill{{0, 772, PageWidth, 70}, Qt::black},
                      Text{"Extrato", {36, 804}, Face::Bold, 20, Qt::black, 200}};
    pages[1].marks = {Rule{{36, 40}, {559, 40}, 0.5, Qt::gray},
                      Text{"Conceição", {36, 28}, Face::Mono, 7.5, Qt::gray, 300, Align::Right}};
    const QString document = QString::fromLatin1(paint(pages, "Teste"));
    ASSERT_TRUE(document.startsWith("%PDF-"));
    // The lookahead keeps `/Type /Pages`, the page tree, from counting as a page.
    EXPECT_EQ(document.count(QRegularExpression("/Type\\s*/Page(?![a-zA-Z])")), 2);
    EXPECT_TRUE(document.contains(QRegularExpression("/MediaBox \\[0 0 595(\\.0+)? 842(\\.0+)?\\]")));
    // One embedded font program for each face used, Bold on the first page and Mono on the second.
    EXPECT_EQ(document.count("/FontFile2"), 2);
}

} // namespace
} // namespace velmo::pdf
