// SPDX-License-Identifier: GPL-3.0-or-later
// The INFO and Daten texts and the galaxy collage of the Bilder screen.
#include "GalaxyCollage.h"
#include "ScreenTexts.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// A block's text with sub- and superscripts written as _{…} and ^{…}, so that a test can
// tell "a_{D}" from a plain "aD". Neighbouring fragments of one alignment share one mark.
QString Marked(const QTextBlock& block)
{
    QString text;
    // The mark that is currently open. For the fragments "a", subscript "D" and " die" it goes
    // from normal to subscript and back, and the text becomes "a_{D} die".
    auto open = QTextCharFormat::AlignNormal;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const auto alignment = fragment.charFormat().verticalAlignment();
        if (alignment != open) {
            // The old mark is closed before a new one opens, so a subscript directly followed by a
            // superscript gives "a_{H}^{2}".
            if (open != QTextCharFormat::AlignNormal)
                text += u'}';
            if (alignment == QTextCharFormat::AlignSubScript)
                text += QStringLiteral("_{");
            else if (alignment == QTextCharFormat::AlignSuperScript)
                text += QStringLiteral("^{");
            // Other alignments count as normal, because no mark was opened for them; stored as
            // they are, they would bring a closing brace without an opening one.
            open = alignment == QTextCharFormat::AlignSubScript
                    || alignment == QTextCharFormat::AlignSuperScript
                ? alignment
                : QTextCharFormat::AlignNormal;
        }
        text += fragment.text();
    }
    // A block may end inside a sub- or superscript, and its mark has to be closed here.
    if (open != QTextCharFormat::AlignNormal)
        text += u'}';
    return text;
}

// Without any white space (thin and hair spaces set the formulas), so that spacing is free.
QString Squeezed(const QString& text)
{
    // QChar::isSpace also covers line ends and Unicode spaces. Both sides of a comparison must go
    // through this, or be written without spaces to begin with.
    QString squeezed;
    for (const QChar c : text)
        if (!c.isSpace())
            squeezed += c;
    return squeezed;
}

// Puts a line end after each block. Squeezed removes it again, so an expected phrase may run
// across two blocks.
QString MarkedDocument(const QTextDocument& document)
{
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        text += Marked(block) + u'\n';
    return text;
}

// Joins the blocks of a cell without a separator.
QString MarkedCell(const QTextTableCell& cell)
{
    QString text;
    for (auto it = cell.begin(); !it.atEnd(); ++it)
        text += Marked(it.currentBlock());
    return text;
}

// Finds the tables directly under the root frame, not those nested in other tables. The document
// owns them, so the pointers are good just as long as it lives.
std::vector<QTextTable*> Tables(const QTextDocument& document)
{
    std::vector<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables.push_back(table);
    return tables;
}

std::unique_ptr<QTextDocument> Document(const QString& html)
{
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(html);
    return document;
}

// Pixels of the exact colour the captions are set in, white text on the dark sky.
int CaptionPixels(const QImage& image, QRect area)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <= here and below.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == qRgb(242, 242, 242);
    return count;
}

// Strictly brighter, by the weighted grey value of qGray from 0 to 255.
int PixelsBrighterThan(const QImage& image, QRect area, int luminance)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) > luminance;
    return count;
}

// Ties the captions to the distances in Mpc: 9.36 × 3.26156 is 30.53, shown as 30,5 million light
// years.
constexpr double LightYearsPerParsec = 3.26156;

}  // namespace

// Qt Test runs the private slots as tests on one object. A slot whose name ends in _data fills the
// table for its namesake, which then runs once per row, so the two must be renamed together.
class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textsContainTheirContent_data();
    void textsContainTheirContent();
    void textsFitTheirPictures_data();
    void textsFitTheirPictures();
    void infoIsSetInTwoColumns();
    void parameterTableIsComplete();
    void collageGalaxiesAreCaptionedAsOnTheSky_data();
    void collageGalaxiesAreCaptionedAsOnTheSky();
    void collageAgreesWithTheDatenTable();
    void collageIsDeterministic();
    void collageShowsFourCaptionedGalaxiesAndTheNote();
    void apparentSizesFollowScaleLengthOverDistance();

private:
    // Drawn once in initTestCase, which Qt Test calls before the tests. They read it and leave it
    // unchanged.
    QImage collage_;
};

void ScreensTest::initTestCase()
{
    collage_ = DrawGalaxyCollage();
}

// The texts are rendered through QTextDocument first, so the rows test what a reader sees and do
// not depend on the tags in the HTML.
void ScreensTest::textsContainTheirContent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The temporary document lives until the end of this statement, long enough because
    // MarkedDocument returns a string of its own.
    const QString info = MarkedDocument(*Document(InfoHtml()));
    const QString daten = MarkedDocument(*Document(DatenHtml()));
    const QString mond = MarkedDocument(*Document(MondHtml()));
    const QString credit = CreditLine();
    // The text member is a reference to one of the strings above, which spares a copy per row; the
    // strings must outlive the array.
    const struct {
        const char* name;
        const QString& text;
        const char16_t* expected;
    } rows[] = {
        {"INFO heading", info, u"Rotationskurven von Galaxien"},
        {"Kepler", info, u"v(r) = √(GM/r)"},
        {"flat curves", info, u"flach"},
        {"dark-matter halo", info, u"Halo aus Dunkler Materie"},
        {"thin disk", info, u"dünne Scheibe"},
        {"disk density", info, u"Σ_{Disk}(r) = Σ_{0} · e^{−r/aD}"},
        {"scale length", info, u"a_{D} die Skalenlänge"},
        {"disk velocity", info,
         u"v_{Disk}(r) = √(4πG Σ_{0} a_{D} y^{2} [I_{0}(y)K_{0}(y) − I_{1}(y)K_{1}(y)])"},
        {"Bessel argument", info, u"y = r/(2a_{D})"},
        {"Bessel functions", info,
         u"I_{0}, I_{1} sind modifizierte Besselfunktionen erster Art, K_{0}, K_{1} zweiter Art"},
        {"spherical halo", info, u"kugelsymmetrischer Halo"},
        {"pseudo-isothermal sphere", info, u"„pseudo-isotherme Kugel“"},
        {"isothermal density", info, u"ρ_{Halo}(r) = ρ_{0}/(1 + (r/a_{H})^{2})"},
        {"isothermal mass", info, u"M_{Halo}(r) = 4π ρ_{0} a_{H}^{2} (r − a_{H} arctan(r/a_{H}))"},
        {"NFW density", info, u"ρ_{Halo}(r) = ρ_{0H}/((r/a_{H})(1 + r/a_{H})^{2})"},
        {"NFW mass", info,
         u"M_{Halo}(r) = 4π ρ_{0H} a_{H}^{3} (ln((r + a_{H})/a_{H}) − r/(r + a_{H}))"},
        {"halo velocity", info, u"v_{Halo}(r) = √(G M_{Halo}(r)/r)"},
        {"total velocity", info, u"v_{ges}^{2} = v_{Disk}^{2} + v_{Gas} |v_{Gas}| + v_{Halo}^{2}"},
        {"disk of stars with the gas", info, u"mit „Gas (HI)“ nur die Sterne"},
        {"MOND heading", mond, u"MOND: Modifizierte Newtonsche Dynamik"},
        {"Milgrom 1983", mond, u"Mordehai Milgrom schlug 1983 vor"},
        {"MOND law", mond, u"g = ν(g_{N}/a_{0}) g_{N}"},
        {"simple ν", mond, u"ν(x) = ½ + √(¼ + 1/x)"},
        {"a0", mond, u"a_{0} = 1,2·10^{−10} m/s²"},
        {"baryonic Tully-Fisher", mond, u"baryonische Tully-Fisher-Relation"},
        {"deep MOND velocity", mond, u"v^{4} = G M_{b} a_{0}"},
        {"radial acceleration relation", mond, u"radiale Beschleunigungsrelation"},
        {"clusters", mond, u"Galaxienhaufen"},
        {"Bullet Cluster", mond, u"Bullet-Cluster"},
        {"Clowe et al. 2006", mond, u"D. Clowe u. a. (2006), ApJ 648, L109"},
        {"cosmic microwave background", mond, u"kosmische Hintergrundstrahlung"},
        {"fair: gas", mond, u"Sterne und Gas"},
        {"fair: free disk", mond, u"„MOND anpassen“"},
        {"fair: degrees of freedom", mond, u"χ²/(N − k)"},
        {"SPARC gas source", mond, u"F. Lelli, S. S. McGaugh, J. M. Schombert (2016), AJ 152, 157"},
        {"Daten heading", daten, u"Datenquelle"},
        {"publication", daten, u"Veröffentlichung aus dem Jahr 2023"},
        {"observations", daten, u"Radiobeobachtungen aus dem Jahr 1987"},
        {"wavelength", daten, u"21 cm Wellenlänge"},
        {"synthesis telescope", daten, u"Apertursynthese-Teleskop von 15 Bogensekunden Auflösung"},
        {"Begeman 1987", daten,
         u"K. G. Begeman (1987): HI rotation curves of spiral galaxies. Dissertation, "
         u"Rijksuniversiteit Groningen."},
        {"Begeman, Broeils, Sanders 1991", daten,
         u"K. G. Begeman, A. H. Broeils, R. H. Sanders (1991): Extended rotation curves of spiral "
         u"galaxies: dark haloes and modified dynamics. Monthly Notices of the Royal Astronomical "
         u"Society 249, 523–537."},
        {"table heading", daten, u"Parameter von NGC 2403, NGC 3198, NGC 6503 und NGC 2903"},
        {"isothermal halo values", daten, u"isotherme Kugel"},
        {"credit line", credit, u"2024"},
    };
    // The name is passed through "%s" because addRow reads its first argument as a printf format.
    for (const auto& row : rows)
        QTest::addRow("%s", row.name) << row.text << QString::fromUtf16(row.expected);
}

void ScreensTest::textsContainTheirContent()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Both sides are squeezed, so "a_{D} die Skalenlänge" is searched for as
    // "a_{D}dieSkalenlänge". The sub- and superscript marks stay and must match.
    QVERIFY2(Squeezed(text).contains(Squeezed(expected)), qPrintable(expected));
}

void ScreensTest::textsFitTheirPictures_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addRow("INFO") << InfoHtml() << screentext::InfoWidth << screentext::InfoHeight;
    QTest::addRow("INFO, MOND page") << MondHtml() << screentext::InfoWidth << screentext::InfoHeight;
    QTest::addRow("Daten") << DatenHtml() << screentext::DatenWidth << screentext::DatenHeight;
}

void ScreensTest::textsFitTheirPictures()
{
    QFETCH(QString, html);
    QFETCH(int, width);
    QFETCH(int, height);
    // Shown in a framed text browser, which takes a pixel or two a side.
    constexpr int Frame = 2;
    const auto document = Document(html);
    // Sets the width at which the lines break; the height read below follows from it. The frame is
    // taken off on both sides.
    document->setTextWidth(width - 2 * Frame);
    // Can exceed the width just set when something cannot be broken, such as a wide table.
    QCOMPARE_LE(document->size().width(), width - 2 * Frame);
    QCOMPARE_LE(document->size().height(), height - 2 * Frame);
    // Readable, not squeezed in: the text takes most of its box.
    QCOMPARE_GT(document->size().height(), 0.75 * height);
}

void ScreensTest::infoIsSetInTwoColumns()
{
    const auto document = Document(InfoHtml());
    const auto tables = Tables(*document);
    // The two columns are the cells of a single table. Its size is checked before the cells are
    // read.
    QCOMPARE(tables.size(), 1u);
    QCOMPARE(tables[0]->rows(), 1);
    QCOMPARE(tables[0]->columns(), 2);
    // Both columns carry text, the disk on the left, the halo on the right.
    QVERIFY(Squeezed(MarkedCell(tables[0]->cellAt(0, 0))).contains(u"dünneScheibe"));
    // Written without a space where one might be expected, since the cell text is squeezed.
    QVERIFY(Squeezed(MarkedCell(tables[0]->cellAt(0, 1))).contains(u"NFW-Profil"));
}

void ScreensTest::parameterTableIsComplete()
{
    // One inner array per table row, headings first, with the row's label in column 0 and the
    // galaxies after it.
    const char16_t* const expected[][5] = {
        {u"Parameter", u"NGC 2403", u"NGC 3198", u"NGC 6503", u"NGC 2903"},
        {u"Typ", u"Sc(s)III", u"Sc(rs)I-II", u"Sc(s)II.8", u"Sc(s)I-II"},
        {u"Entfernung (Mpc)", u"3,25", u"9,36", u"5,94", u"6,40"},
        {u"Skalenlänge der Scheibe R_{D} (kpc)", u"2,05", u"2,63", u"1,72", u"2"},
        {u"Flächenmassendichte Σ_{0} (M_{☉}/kpc^{2})", u"5 × 10^{8}", u"6,594 × 10^{8}",
         u"6,489 × 10^{8}", u"1,9 × 10^{9}"},
        {u"Skalenlänge des Halos r_{c} (kpc)", u"3,1", u"6,414", u"5,56", u"6"},
        {u"Massendichte des Halos ρ_{0} (M_{☉}/kpc^{3})", u"3,142 × 10^{7}", u"1,144 × 10^{7}",
         u"1 × 10^{7}", u"1,758 × 10^{7}"},
    };
    const auto document = Document(DatenHtml());
    const auto tables = Tables(*document);
    QCOMPARE(tables.size(), 1u);
    const QTextTable& table = *tables[0];
    // A failing QCOMPARE leaves the test, so the loops below cannot read past the end of expected
    // when the table has grown.
    QCOMPARE(table.rows(), static_cast<int>(std::size(expected)));
    QCOMPARE(table.columns(), 5);
    for (int row = 0; row < table.rows(); ++row)
        for (int column = 0; column < table.columns(); ++column)
            QCOMPARE(Squeezed(MarkedCell(table.cellAt(row, column))),
                     Squeezed(QString::fromUtf16(expected[row][column])));
}

// The index is the position in CollageGalaxies, so the rows also fix the order of the galaxies
// there.
void ScreensTest::collageGalaxiesAreCaptionedAsOnTheSky_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<double>("inclination");
    QTest::addColumn<double>("positionAngle");
    QTest::addRow("NGC 3198") << 0 << "NGC 3198" << "30,5 Millionen Lichtjahre" << 70.0 << 35.0;
    QTest::addRow("NGC 6503") << 1 << "NGC 6503" << "19,4 Millionen Lichtjahre" << 74.0 << 123.0;
    QTest::addRow("NGC 2403") << 2 << "NGC 2403" << "10,6 Millionen Lichtjahre" << 63.0 << 124.0;
    QTest::addRow("NGC 2903") << 3 << "NGC 2903" << "20,9 Millionen Lichtjahre" << 65.0 << 17.0;
}

void ScreensTest::collageGalaxiesAreCaptionedAsOnTheSky()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, distance);
    QFETCH(double, inclination);
    QFETCH(double, positionAngle);
    // The method at checks the index and throws when the list is too short.
    const GalaxyIllustration& galaxy = CollageGalaxies().at(index);
    QCOMPARE(galaxy.name, name);
    QCOMPARE(QString::fromUtf8(galaxy.distance), distance);
    QCOMPARE(galaxy.inclinationDeg, inclination);
    QCOMPARE(galaxy.positionAngleDeg, positionAngle);
    // The caption's light years and the distance that sizes the drawing are one distance.
    const QString millions =
        QLocale(QLocale::German).toString(galaxy.distanceMpc * LightYearsPerParsec, 'f', 1);
    // The German locale writes the decimal comma. NGC 6503, for example, has 5.94 Mpc in the Daten
    // table: times 3.26156 that is 19.37, so the caption must say 19,4.
    QCOMPARE(millions + QStringLiteral(" Millionen Lichtjahre"), QString::fromUtf8(galaxy.distance));
}

void ScreensTest::collageAgreesWithTheDatenTable()
{
    const auto document = Document(DatenHtml());
    // The vector of tables is gone after this line, but the table belongs to the document, which
    // is held above.
    const QTextTable& table = *Tables(*document).at(0);
    // Row numbers in the Daten table, counted with the heading row as 0. They must follow when a
    // row is inserted above them.
    constexpr int DistanceRow = 2;
    constexpr int DiskScaleRow = 3;
    const QLocale german(QLocale::German);
    // Column 0 holds the labels, so the galaxies begin at 1.
    for (int column = 1; column < table.columns(); ++column) {
        const QString name = MarkedCell(table.cellAt(0, column));
        const auto& galaxies = CollageGalaxies();
        // Searches by name, so the two places may list the galaxies in different orders. The cell
        // text is not squeezed and has to match the name exactly.
        const auto galaxy = std::find_if(galaxies.begin(), galaxies.end(),
                                         [&](const auto& g) { return g.name == name; });
        QVERIFY2(galaxy != galaxies.end(), qPrintable(name));
        auto value = [&](int row) {
            // The German locale reads "9,36" as 9.36. A cell that is no number gives 0 and so
            // fails the comparison with a real distance or scale length.
            return german.toDouble(MarkedCell(table.cellAt(row, column)));
        };
        QCOMPARE(value(DistanceRow), galaxy->distanceMpc);
        QCOMPARE(value(DiskScaleRow), galaxy->diskScaleKpc);
    }
}

void ScreensTest::collageIsDeterministic()
{
    QCOMPARE(collage_.size(), QSize(collage::Width, collage::Height));
    // Draws a second time and compares the pixels, so the star field and the dust may not depend
    // on a random seed that changes or on the clock.
    QVERIFY(DrawGalaxyCollage() == collage_);
}

void ScreensTest::collageShowsFourCaptionedGalaxiesAndTheNote()
{
    constexpr int GlyphPixels = 150;  // far more than stray stars could give
    int top = collage::Height;
    for (std::size_t i = 0; i < CollageGalaxies().size(); ++i) {
        // The cells come from the same function for each check here, so the test follows when the
        // layout moves.
        const QRect cell = CollageCell(i);
        top = std::min(top, cell.top());
        // Comes before the pixel counts, which must not read outside the image.
        QVERIFY(QRect(0, 0, collage::Width, collage::Height).contains(cell));
        QCOMPARE_GT(CaptionPixels(collage_, cell), GlyphPixels);
        // A bright core near the middle, a dark sky at the rim.
        const QRect middle(cell.center() - QPoint(40, 40), QSize(80, 80));
        // A handful of very bright pixels is enough: the 80 by 80 square around the centre has
        // 6400, and a small core should pass too.
        QCOMPARE_GT(PixelsBrighterThan(collage_, middle, 200), 4);
        // A square of 30 by 30 at half height, just inside the right edge. Of its 900 pixels fewer
        // than 30 may be brighter than 90, which leaves room for a few stars but not for a disk
        // that fills the cell.
        const QRect rim(cell.right() - 30, cell.top() + cell.height() / 2 - 15, 30, 30);
        QCOMPARE_LT(PixelsBrighterThan(collage_, rim, 90), 30);
    }
    // Compares each pair once. Overlapping cells would let one caption count for two galaxies.
    for (std::size_t i = 0; i < CollageGalaxies().size(); ++i)
        for (std::size_t j = i + 1; j < CollageGalaxies().size(); ++j)
            QVERIFY(!CollageCell(i).intersects(CollageCell(j)));
    // The strip above the highest cell carries the note. With a top of 0 it would be empty and
    // there would be nothing to count.
    QCOMPARE_GT(top, 0);
    QCOMPARE_GT(CaptionPixels(collage_, QRect(0, 0, collage::Width, top)), GlyphPixels);
}

// Surface brightness does not depend on distance, so each disk shows its isophotes at the same
// multiple of its apparent scale length; the area above a brightness then grows as the square of
// R_D/D, times the axis ratio cos i.
void ScreensTest::apparentSizesFollowScaleLengthOverDistance()
{
    const auto& galaxies = CollageGalaxies();
    // Kiloparsecs over megaparsecs, without conversion, since only ratios between galaxies are
    // used. With the values of the Daten table NGC 3198 gives (2.63/9.36)² · cos 70° ≈ 0.0270 and
    // NGC 2403 gives (2.05/3.25)² · cos 63° ≈ 0.181, so the second should cover about 6.7 times as
    // many pixels.
    auto expectedArea = [](const GalaxyIllustration& g) {
        const double angular = g.diskScaleKpc / g.distanceMpc;
        return angular * angular * std::cos(g.inclinationDeg * std::numbers::pi / 180);
    };
    auto measuredArea = [&](std::size_t i) {
        // One threshold for all galaxies, as the comparison holds just for areas above the same
        // brightness. Caption letters and stars brighter than 70 are counted along.
        return PixelsBrighterThan(collage_, CollageCell(i), 70);
    };
    // Cropping at the cell's edge and the dust lanes bend this a little; a factor of two in size
    // (four in area) is a fault.
    const double reference = measuredArea(0) / expectedArea(galaxies[0]);
    for (std::size_t i = 1; i < galaxies.size(); ++i) {
        const double ratio = measuredArea(i) / expectedArea(galaxies[i]) / reference;
        const QString message = galaxies[i].name + QStringLiteral(": ") + QString::number(ratio);
        // The bounds apply to the area, so a disk drawn too large or too small by more than a
        // factor of about 1.41 in size fails.
        QVERIFY2(ratio > 0.5 && ratio < 2, qPrintable(message));
    }
}

// Supplies main() with the Qt application object that laying out text and drawing with fonts need.
// The moc include after it is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(ScreensTest)
#include "screens_test.moc"
