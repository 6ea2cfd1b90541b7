// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenTexts.h"

#include <QCoreApplication>

#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>

namespace {

// The prose names symbols by {token}; each becomes its typeset form, so that a symbol looks the
// same wherever it appears.
const std::pair<const char16_t*, const char16_t*> Symbols[] = {
    {u"{SDisk}", u"Σ<sub>Disk</sub>"},
    {u"{S0}", u"Σ<sub>0</sub>"},
    {u"{aD}", u"<i>a</i><sub>D</sub>"},
    {u"{aH}", u"<i>a</i><sub>H</sub>"},
    {u"{p0H}", u"<i>ρ</i><sub>0H</sub>"},
    {u"{p0}", u"<i>ρ</i><sub>0</sub>"},
    {u"{pHalo}", u"<i>ρ</i><sub>Halo</sub>"},
    {u"{MDisk}", u"<i>M</i><sub>Disk</sub>"},
    {u"{MHalo}", u"<i>M</i><sub>Halo</sub>"},
    {u"{vDisk}", u"<i>v</i><sub>Disk</sub>"},
    {u"{vHalo}", u"<i>v</i><sub>Halo</sub>"},
    {u"{vGas}", u"<i>v</i><sub>Gas</sub>"},
    {u"{vges}", u"<i>v</i><sub>ges</sub>"},
    {u"{vtot}", u"<i>v</i><sub>tot</sub>"},
    {u"{gN}", u"<i>g</i><sub>N</sub>"},
    {u"{a0}", u"<i>a</i><sub>0</sub>"},
    {u"{Mb}", u"<i>M</i><sub>b</sub>"},
    {u"{g}", u"<i>g</i>"},
    {u"{x}", u"<i>x</i>"},
    {u"{I0}", u"<i>I</i><sub>0</sub>"},
    {u"{I1}", u"<i>I</i><sub>1</sub>"},
    {u"{K0}", u"<i>K</i><sub>0</sub>"},
    {u"{K1}", u"<i>K</i><sub>1</sub>"},
    {u"{Msun}", u"M<sub>☉</sub>"},
    {u"{r}", u"<i>r</i>"},
    {u"{v}", u"<i>v</i>"},
    {u"{y}", u"<i>y</i>"},
    {u"{G}", u"<i>G</i>"},
    {u"{M}", u"<i>M</i>"},
    {u"{e}", u"<i>e</i>"},
};

// Replaces tokens in finished HTML, so it must run after translation and assembly. Tokens match
// with both braces and in exact case: {p0} does not touch {p0H}, nor {g} touch {G}. A token
// missing from the table stays in the text as typed, braces and all.
QString Typeset(QString html)
{
    // The typeset forms hold no braces, so no replacement creates a new token and the order of the
    // table does not matter.
    for (const auto& [token, typeset] : Symbols)
        html.replace(QString::fromUtf16(token), QString::fromUtf16(typeset));
    return html;
}

// Body size of the pages made by InfoHtml, MondHtml and GlossaryHtml. Titles, headings and
// formulas carry their own pixel sizes and do not grow with it.
constexpr int InfoBodyPixels = 15;
constexpr int DatenBodyPixels = 16;

// Body text and headings share one family; formulas are set in a serif face, slightly larger,
// each on its own centred line.
const QString TitleStyle = QStringLiteral(
    "font-size:26px; font-weight:bold; color:#17375e; margin-top:0px; margin-bottom:6px;");
const QString SectionStyle = QStringLiteral(
    "font-size:16px; font-weight:bold; color:#17375e; margin-top:9px; margin-bottom:2px;");
// The font name is in single quotes because the whole string is put into a style attribute in
// double quotes; a double quote here would end that attribute early.
const QString FormulaStyle = QStringLiteral(
    "font-family:'Liberation Serif'; font-size:17px; margin-top:3px; margin-bottom:3px;");

// The text goes in as HTML, unescaped, as it does in the helpers below: callers may use tags and
// tokens, and have to write a literal ampersand or angle bracket as an entity.
QString Title(const QString& text)
{
    return QStringLiteral("<p align=\"center\" style=\"%1\">%2</p>").arg(TitleStyle, text);
}

QString Section(const QString& text)
{
    return QStringLiteral("<p style=\"%1\">%2</p>").arg(SectionStyle, text);
}

QString Paragraph(const QString& text)
{
    return QStringLiteral("<p style=\"margin-top:0px; margin-bottom:4px;\">%1</p>").arg(text);
}

// Formulas made only of symbols mostly reach this untranslated. The two with „mit“ and {vges} pass
// through translate first, so that a translation can change the word or choose another token of
// the table.
QString Formula(const QString& math)
{
    return QStringLiteral("<p align=\"center\" style=\"%1\">%2</p>").arg(FormulaStyle, math);
}

QString Page(const QString& content, int bodyPixels)
{
    // The arguments fill %1 and %2 in this order. With the content last, no further arg call
    // searches it for place markers.
    return QStringLiteral("<html><body style=\"font-family:'Liberation Sans'; font-size:%1px; "
                          "color:#1b1b1b;\">%2</body></html>")
        .arg(bodyPixels)
        .arg(content);
}

// Left half of the page of InfoHtml, from the observations to the disk. Its last paragraph sends
// the reader to the formulas on the right, so the two columns have to stay side by side and in
// this order.
QString InfoLeftColumn()
{
    // A German text here is also the key under which translate looks up its translation in the
    // context „ScreenTexts“. Changing a single character breaks the match, and the German text is
    // shown until the translation is updated. The exponent of {SDisk} spells out its subscript D
    // as a smaller span: {aD} would put a subscript inside the superscript, and Qt's rich text
    // gives a character only one vertical alignment.
    return Section(QCoreApplication::translate("ScreenTexts", "Flache Rotationskurven"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "Sterne und Gas einer Spiralgalaxie umkreisen ihr Zentrum. Ihre Bahngeschwindigkeit "
            "{v}({r}) im Abstand {r} vom Zentrum heißt <b>Rotationskurve</b>. Gemessen wird sie "
            "über die Dopplerverschiebung von Spektrallinien, weit außen vor allem der "
            "21-cm-Linie des neutralen Wasserstoffs."))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "Steckte die Masse im Wesentlichen in der sichtbaren Materie, so müsste die "
            "Geschwindigkeit jenseits der leuchtenden Scheibe abnehmen wie die der Planeten um "
            "die Sonne (<b>Kepler-Rotation</b>, {M} die eingeschlossene Masse):"))
        + Formula(QStringLiteral("{v}({r}) = √({G}{M}&#8202;/&#8202;{r})"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "Die Geschwindigkeit sänke also wie 1/√{r}. Die gemessenen Rotationskurven fallen "
            "aber nicht ab: Sie bleiben bis weit über den sichtbaren Rand hinaus <b>flach</b>."))
        + Section(QCoreApplication::translate("ScreenTexts", "Dunkle Materie"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "Die übliche Erklärung: Jede Galaxie steckt in einem ausgedehnten, nahezu "
            "kugelförmigen <b>Halo aus Dunkler Materie</b>, die kein Licht aussendet und sich nur durch ihre "
            "Schwerkraft bemerkbar macht. Seine Masse wächst nach außen weiter an und hält die "
            "Geschwindigkeit hoch. Woraus Dunkle Materie besteht, ist noch ungeklärt."))
        + Section(QCoreApplication::translate("ScreenTexts", "Das Modell"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", "Das Programm setzt eine Galaxie aus zwei Teilen zusammen:"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "<b>1. Eine dünne Scheibe</b> enthält die sichtbare Materie, Sterne und Gas, mit "
            "„Gas (HI)“ nur die Sterne. Ihre Flächendichte nimmt nach außen exponentiell ab:"))
        + Formula(QStringLiteral(
            "{SDisk}({r}) = {S0}&#8201;·&#8201;{e}<sup style=\"font-size:17px;\">−{r}/<i>a</i>"
            "<span style=\"font-size:12px;\">D</span></sup>"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "{S0} ist die zentrale Flächendichte, {aD} die <b>Skalenlänge</b>: Bei "
            "{r}&nbsp;=&nbsp;{aD} ist die Dichte auf 1/{e} ≈ 37 % ihres Wertes in der Mitte "
            "gefallen. Die ganze Scheibe hat die Masse "
            "{MDisk} = 2π&#8201;{S0}&#8201;{aD}<sup>2</sup>."))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "<b>2. Ein kugelsymmetrischer Halo</b> enthält hauptsächlich Dunkle Materie; seine "
            "Dichte hängt nur von {r} ab (Formeln rechts)."));
}

// Right half of the page of InfoHtml, with the speed of the disk, the two halo profiles and the
// sum. {p0} belongs to the isothermal sphere and {p0H} to the NFW profile, and they mean different
// things: at {r} = {aH} the first profile has a density of {p0}/2, the second of {p0H}/4.
QString InfoRightColumn()
{
    // The gas term is written {vGas}·|{vGas}| to keep its sign, which a plain square would lose.
    // With speeds of 100 for the disk, −20 for the gas and 100 for the halo the sum is 10000 − 400
    // + 10000 = 19600, so {vges} is 140. The peak near 2.2 {aD} lies at {y} = 1.1.
    return Section(QCoreApplication::translate("ScreenTexts", "Rotationsgeschwindigkeit der Scheibe"))
        + Formula(QStringLiteral(
            "{vDisk}({r}) = √(4π{G}&#8201;{S0}&#8201;{aD}&#8201;{y}<sup>2</sup>&#8201;"
            "[{I0}({y}){K0}({y}) − {I1}({y}){K1}({y})])"))
        + Formula(QCoreApplication::translate("ScreenTexts", "mit&nbsp; {y} = {r}&#8202;/&#8202;(2{aD})"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "{I0}, {I1} sind modifizierte Besselfunktionen erster Art, {K0}, {K1} zweiter Art; "
            "{G}&nbsp;=&nbsp;6,674·10<sup>−11</sup> m<sup>3</sup>&#8202;kg<sup>−1</sup>&#8202;"
            "s<sup>−2</sup> ist die Gravitationskonstante. {vDisk} ist am größten bei "
            "{r}&nbsp;≈&nbsp;2,2&#8201;{aD} und fällt danach langsam ab, weit außen wie bei "
            "Kepler."))
        + Section(QCoreApplication::translate("ScreenTexts", "Dichte und Masse des Halos"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "<b>Isotherme Kugel</b> (in der Literatur „pseudo-isotherme Kugel“) mit der "
            "zentralen Dichte {p0} und der Skalenlänge {aH}:"))
        + Formula(QStringLiteral(
            "{pHalo}({r}) = {p0}&#8202;/&#8202;(1 + ({r}&#8202;/&#8202;{aH})<sup>2</sup>)"))
        + Formula(QStringLiteral(
            "{MHalo}({r}) = 4π&#8201;{p0}&#8201;{aH}<sup>2</sup>&#8201;({r} − {aH}&#8201;"
            "arctan({r}&#8202;/&#8202;{aH}))"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "Weit außen, für {r} viel größer als {aH}, wächst die Masse proportional zu {r}: Die "
            "Rotationskurve wird flach."))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "<b>NFW-Profil</b> nach Navarro, Frenk und White, mit der charakteristischen Dichte "
            "{p0H}:"))
        + Formula(QStringLiteral(
            "{pHalo}({r}) = {p0H}&#8202;/&#8202;(({r}&#8202;/&#8202;{aH})&#8201;(1 + "
            "{r}&#8202;/&#8202;{aH})<sup>2</sup>)"))
        + Formula(QStringLiteral(
            "{MHalo}({r}) = 4π&#8201;{p0H}&#8201;{aH}<sup>3</sup>&#8201;(ln(({r} + {aH})&#8202;/"
            "&#8202;{aH}) − {r}&#8202;/&#8202;({r} + {aH}))"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "Hier wächst die Masse weit außen nur noch logarithmisch. {MHalo}({r}) ist jeweils "
            "die Masse innerhalb des Radius {r}."))
        + Section(QCoreApplication::translate("ScreenTexts", "Die gesamte Rotationskurve"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "Für eine kugelsymmetrische Masse gilt wie bei Kepler"))
        + Formula(QStringLiteral("{vHalo}({r}) = √({G}&#8201;{MHalo}({r})&#8202;/&#8202;{r})"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "Für die flache Scheibe gilt diese einfache Formel nicht, daher die Besselfunktionen. "
            "Die Beiträge addieren sich quadratisch, mit „Gas (HI)“ das Gas mit Vorzeichen, da es "
            "auch nach außen ziehen kann:"))
        + Formula(QCoreApplication::translate("ScreenTexts",
            "{vges}<sup>2</sup> = {vDisk}<sup>2</sup> + {vGas}&#8201;|{vGas}| + {vHalo}<sup>2</sup>"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "Stellen Sie die vier Größen {S0}, {aD}, {p0} und {aH} so ein, dass {vges} durch "
            "die Messpunkte verläuft."));
}

// Left half of the page of MondHtml: the changed law first, then what follows from it. It
// introduces {a0} and {gN} before the formulas that use them, so the sections cannot simply change
// places.
QString MondLeftColumn()
{
    // Worked through, {gN} at half of {a0} gives {x} = 0.5 and ν = 0.5 + √(0.25 + 2) = 2, so {g}
    // equals {a0}. For small {x} ν tends to 1/√{x}; with {gN} = {G}{Mb}/{r}² and {g} = {v}²/{r}
    // the radius cancels, which leaves the {v}⁴ formula: sixteen times the mass doubles the speed.
    return Section(QCoreApplication::translate("ScreenTexts", "Eine andere Erklärung"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "Mordehai Milgrom schlug 1983 vor, die flachen Rotationskurven ohne Dunkle Materie zu "
            "erklären: Nicht Masse fehlt, sondern das Gravitationsgesetz Newtons gilt nicht mehr, "
            "wenn die Beschleunigung sehr klein wird. Unterhalb von etwa "
            "{a0}&nbsp;=&nbsp;1,2·10<sup>−10</sup>&nbsp;m/s², einem Hundertmilliardstel der "
            "Fallbeschleunigung auf der Erde, zieht die sichtbare Materie stärker als nach "
            "Newton: <b>Modifizierte Newtonsche Dynamik (MOND)</b>. Aus der Beschleunigung "
            "{gN}&nbsp;=&nbsp;{v}<sub>N</sub><sup>2</sup>/{r}, die Scheibe und Gas nach Newton "
            "hätten, wird"))
        + Formula(QStringLiteral(
            "{g} = ν({gN}&#8202;/&#8202;{a0})&#8201;{gN},&nbsp;&nbsp; "
            "ν({x}) = ½ + √(¼ + 1/{x}),&nbsp;&nbsp; {v}({r}) = √({g}&#8201;{r})"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "Bei großen Beschleunigungen ist ν&nbsp;≈&nbsp;1 (Newton), bei kleinen wird "
            "{g}&nbsp;=&nbsp;√({gN}&#8201;{a0}). Das Programm nimmt diese „einfache“ "
            "Übergangsfunktion ν (Famaey und Binney 2005)."))
        + Section(QCoreApplication::translate("ScreenTexts", "Was MOND vorhersagt"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "Weit außen, wo fast die ganze sichtbare (baryonische) Masse {Mb} innen liegt, "
            "folgt"))
        + Formula(QStringLiteral("{v}<sup>4</sup> = {G}&#8201;{Mb}&#8201;{a0}"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "Die Rotationskurve wird flach, und ihre Höhe hängt allein von der Masse der Sterne "
            "und des Gases ab: die <b>baryonische Tully-Fisher-Relation</b>, die die Messungen "
            "über fünf Zehnerpotenzen der Masse zeigen (McGaugh u. a. 2000). Allgemeiner folgt in "
            "jedem Radius die gemessene Beschleunigung allein aus der der sichtbaren Materie: die "
            "<b>radiale Beschleunigungsrelation</b>, gefunden in 153 Galaxien der "
            "SPARC-Datenbank (McGaugh, Lelli und Schombert 2016). MOND hat sie vorhergesagt; mit "
            "Dunkler Materie muss sie aus der Entstehung der Galaxien folgen."));
}

// Right half of the page of MondHtml. The literature at its end serves the citations of both
// columns, so a source newly cited on the left has to be entered here.
QString MondRightColumn()
{
    // Dividing by N − k makes models with different numbers of free parameters comparable. With 20
    // points a χ² of 18 for MOND (k = 2) and of 16 for the halo model (k = 4) both give 1. The
    // values of k also stand in the glossary, and the two places have to agree.
    return Section(QCoreApplication::translate("ScreenTexts", "Wo MOND Schwierigkeiten hat"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "<b>Galaxienhaufen:</b> Auch mit MOND fehlt dort noch etwa das Doppelte der "
            "sichtbaren Masse (Sanders 2003)."))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "<b>Der Bullet-Cluster</b>, zwei Haufen, die einander durchquert haben: Der "
            "Gravitationslinseneffekt zeigt die meiste Masse bei den Galaxien, nicht beim heißen "
            "Gas, das den größten Teil der sichtbaren Masse ausmacht und beim Zusammenstoß "
            "gebremst wurde (Clowe u. a. 2006)."))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "<b>Die kosmische Hintergrundstrahlung:</b> Die Höhen ihrer akustischen Maxima "
            "verlangen gut fünfmal so viel Materie, die nicht mit Licht wechselwirkt, wie "
            "gewöhnliche (Planck 2018)."))
        + Section(QCoreApplication::translate("ScreenTexts", "Ein fairer Vergleich"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "Die Scheiben der Beispiele sind für ein Modell mit Halo gewählt; mit ihnen muss MOND "
            "verlieren. Fair wird der Vergleich erst, wenn MOND dieselbe sichtbare Materie "
            "bekommt, Sterne <i>und</i> Gas: Das Gas (neutraler Wasserstoff HI und Helium) reicht "
            "weit über die Sternscheibe hinaus und trägt außen viel zur Masse bei („Gas (HI)“). "
            "MOND muss seine Scheibe selbst anpassen dürfen („MOND anpassen“), wie „Beste "
            "Anpassung“ Scheibe und Halo anpasst. Und verglichen wird χ²/(N − k): MOND hat "
            "k&nbsp;=&nbsp;2 freie Parameter, das Modell mit Halo k&nbsp;=&nbsp;4."))
        + Section(QCoreApplication::translate("ScreenTexts", "Literatur"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "<span style=\"font-size:13px;\">M. Milgrom (1983), ApJ 270, 365 · B. Famaey, "
            "J. Binney (2005), MNRAS 363, 603 · S. S. McGaugh, J. M. Schombert, G. D. Bothun, "
            "W. J. G. de Blok (2000), ApJ 533, L99 · S. S. McGaugh, F. Lelli, J. M. Schombert "
            "(2016), Phys. Rev. Lett. 117, 201101 · R. H. Sanders (2003), MNRAS 342, 901 · "
            "D. Clowe u. a. (2006), ApJ 648, L109 · Planck Collaboration (2020), A&amp;A 641, A6 "
            "· Gas: F. Lelli, S. S. McGaugh, J. M. Schombert (2016), AJ 152, 157</span>"));
}

// The glossary: its sections, each a heading and its terms, the term in bold, then what it means.
struct GlossaryTerm {
    // The German source string, not yet translated: QT_TRANSLATE_NOOP only marks it for the
    // translation tools and leaves the literal unchanged. Glossary looks it up when the page is
    // built.
    const char* term;
    const char* meaning;
};
// An initializer_list does not own its entries. The braces in the two tables below create arrays
// that live as long as the tables; a section put together in a function and returned would be left
// pointing at entries that are gone.
struct GlossarySection {
    const char* heading;
    std::initializer_list<GlossaryTerm> terms;
};
// Initialised at program start, before a translator is installed, hence marked literals in place
// of calls to translate. Sections and terms appear in the left column in this order. Symbols
// without a token, such as the scale radius with its subscript s, are written out with tags. For
// {p0}/4 in the NFW profile set {r} = {aH}: the denominator is 1 · (1 + 1)² = 4.
const GlossarySection GlossaryLeft[] = {
    {QT_TRANSLATE_NOOP("ScreenTexts", "Das Modell"),
     {
         {QT_TRANSLATE_NOOP("ScreenTexts", "Rotationskurve"),
          QT_TRANSLATE_NOOP("ScreenTexts",
              "die Geschwindigkeit {v}({r}), mit der Sterne und Gas im Abstand {r} um die Mitte der "
              "Galaxie kreisen; für eine Kugel der Masse {M}({r}) gilt {v}² = {G}&#8201;{M}({r})/{r}.")},
         {QT_TRANSLATE_NOOP("ScreenTexts", "Dunkle Materie, Halo"),
          QT_TRANSLATE_NOOP("ScreenTexts",
              "Masse, die kein Licht aussendet und sich nur durch ihre Schwerkraft zeigt; im Modell "
              "eine Kugel um die Scheibe, der Halo.")},
         {QT_TRANSLATE_NOOP("ScreenTexts", "{S0} und {aD}"),
          QT_TRANSLATE_NOOP("ScreenTexts",
              "die Anfangsflächendichte der Scheibe in ihrer Mitte (kg/m²) und ihre Skalenlänge (kpc), "
              "in der die Flächendichte auf 1/{e} fällt.")},
         {QT_TRANSLATE_NOOP("ScreenTexts", "{p0} und {aH}"),
          QT_TRANSLATE_NOOP("ScreenTexts",
              "die Anfangsdichte des Halos (kg/m³) und seine Skalenlänge (kpc). Bei der isothermen "
              "Gaskugel ist {p0} die zentrale Dichte, beim NFW-Profil die charakteristische: bei "
              "{r}&nbsp;=&nbsp;{aH} ist die Dichte dort {p0}/4.")},
         {QT_TRANSLATE_NOOP("ScreenTexts", "Massenverteilung und Anteile"),
          QT_TRANSLATE_NOOP("ScreenTexts",
              "die Masse der ganzen Scheibe und die des Halos bis zum Radius der Galaxie, in "
              "Milliarden Sonnenmassen, und ihr Anteil an der Summe in Prozent.")},
         {QT_TRANSLATE_NOOP("ScreenTexts", "kpc, {Msun}"),
          QT_TRANSLATE_NOOP("ScreenTexts",
              "ein Kiloparsec, 3,086·10<sup>19</sup>&nbsp;m (3260 Lichtjahre); eine Sonnenmasse, "
              "1,989·10<sup>30</sup>&nbsp;kg.")},
     }},
    {QT_TRANSLATE_NOOP("ScreenTexts", "Die SPARC-Galaxien"),
     {
         {QT_TRANSLATE_NOOP("ScreenTexts", "Υ"),
          QT_TRANSLATE_NOOP("ScreenTexts",
              "das Masse-Leuchtkraft-Verhältnis der Sterne, in Sonnenmassen je Sonnenleuchtkraft im "
              "nahen Infrarot (3,6&nbsp;μm): Es macht aus dem Licht der Scheibe und des Bulges ihre "
              "Masse.")},
         {QT_TRANSLATE_NOOP("ScreenTexts", "<i>r</i><sub>s</sub>, <i>c</i><sub>200</sub>"),
          QT_TRANSLATE_NOOP("ScreenTexts",
              "der Skalenradius eines Halo-Profils und die Konzentration des NFW-Halos: der Radius, "
              "in dem seine mittlere Dichte das 200fache der kritischen Dichte des Universums ist, "
              "geteilt durch <i>r</i><sub>s</sub>.")},
     }},
};
// Which section stands in which column is decided only by these two arrays. Some numbers for the
// terms: a measured 150 against a curve at 140 with σ = 5 is a residual of 2; residuals of 2, −1
// and 1 add up to χ² = 4 + 1 + 1 = 6, so χ²/N = 2.
const GlossarySection GlossaryRight[] = {
    {QT_TRANSLATE_NOOP("ScreenTexts", "Modell und Messung"),
     {
         {QT_TRANSLATE_NOOP("ScreenTexts", "Messpunkt, Fehlerbalken σ"),
          QT_TRANSLATE_NOOP("ScreenTexts",
              "eine gemessene Geschwindigkeit und ihre Unsicherheit: Innerhalb von ±σ liegt der wahre "
              "Wert mit etwa zwei Dritteln Wahrscheinlichkeit.")},
         {QT_TRANSLATE_NOOP("ScreenTexts", "Residuum"),
          QT_TRANSLATE_NOOP("ScreenTexts",
              "(<i>v</i><sub>gemessen</sub> − <i>v</i><sub>Modell</sub>)/σ: wie weit ein Messpunkt "
              "von der Kurve liegt, in Einheiten seines Fehlerbalkens.")},
         {QT_TRANSLATE_NOOP("ScreenTexts", "χ² und χ²/N"),
          QT_TRANSLATE_NOOP("ScreenTexts",
              "die Summe der Quadrate der Residuen über die N Messpunkte, und ihr Mittel. Um 1 läuft "
              "die Kurve im Rahmen der Messfehler durch die Punkte; viel größer: Sie verfehlt sie.")},
         {QT_TRANSLATE_NOOP("ScreenTexts", "N − k, χ²/(N − k)"),
          QT_TRANSLATE_NOOP("ScreenTexts",
              "die Zahl der Freiheitsgrade: N Messpunkte weniger die k Parameter, die eine Anpassung "
              "aus ihnen bestimmt hat (4 bei „Beste Anpassung“, 2 bei „MOND anpassen“). Mit mehr "
              "freien Parametern trifft jedes Modell besser; χ²/(N − k) rechnet das heraus.")},
         {QT_TRANSLATE_NOOP("ScreenTexts", "Am Rand des Reglers"),
          QT_TRANSLATE_NOOP("ScreenTexts",
              "Die Anpassung ist am Ende des Bereichs eines Reglers stehen geblieben; die beste "
              "Einstellung liegt vermutlich dahinter. Das Symbol nennt den Regler.")},
         {QT_TRANSLATE_NOOP("ScreenTexts", "MOND, {a0}"),
          QT_TRANSLATE_NOOP("ScreenTexts",
              "Modifizierte Newtonsche Dynamik: Unterhalb der Beschleunigung "
              "{a0}&nbsp;=&nbsp;1,2·10<sup>−10</sup>&nbsp;m/s² wirkt die Schwerkraft der sichtbaren "
              "Materie stärker als nach Newton, ganz ohne Dunkle Materie.")},
         {QT_TRANSLATE_NOOP("ScreenTexts", "Eigene Scheibe"),
          QT_TRANSLATE_NOOP("ScreenTexts",
              "die Scheibe, die „MOND anpassen“ für MOND gefunden hat. Die Regler stellen weiter das "
              "Modell mit Dunkler Materie; so stehen beide Anpassungen nebeneinander.")},
         {QT_TRANSLATE_NOOP("ScreenTexts", "SPARC"),
          QT_TRANSLATE_NOOP("ScreenTexts",
              "Spitzer Photometry and Accurate Rotation Curves: 175 Galaxien mit Rotationskurven und "
              "den Beiträgen von Gas, Sternscheibe und Bulge (Lelli, McGaugh und Schombert 2016).")},
     }},
};

// Builds one column. A span takes tables of different lengths, two sections on the left and one on
// the right, without a count passed along. The translation happens on every call, so a page asked
// for after a change of language is in the new one.
QString Glossary(std::span<const GlossarySection> sections)
{
    QString html;
    for (const GlossarySection& section : sections) {
        // The context has to be the one named in QT_TRANSLATE_NOOP in the tables; with another the
        // lookup finds nothing and the German text stays.
        html += Section(QCoreApplication::translate("ScreenTexts", section.heading));
        for (const GlossaryTerm& term : section.terms) {
            // Term and meaning go in with one arg call, so nothing in a term can be mistaken for
            // the place of the meaning.
            html += QStringLiteral("<p style=\"margin-top:0px; margin-bottom:7px;\"><b>%1</b>: %2</p>")
                        .arg(QCoreApplication::translate("ScreenTexts", term.term),
                             QCoreApplication::translate("ScreenTexts", term.meaning));
        }
    }
    return html;
}

// A table with one row does the layout, since Qt's rich text has no CSS columns. The cells align
// at the top, or the shorter column would be centred against the longer one.
QString TwoColumns(const QString& left, const QString& right)
{
    // Both columns go in with one arg call, so the left text is not searched for the place of the
    // right one. The percent signs of the widths are followed by a quote, not a digit, and are
    // left alone.
    return QStringLiteral(
               "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
               "<td width=\"50%\" valign=\"top\" style=\"padding-right:16px;\">%1</td>"
               "<td width=\"50%\" valign=\"top\" "
               "style=\"padding-left:16px; border-left:1px solid #9aa9b8;\">%2</td>"
               "</tr></table>")
        .arg(left, right);
}

// A hanging indent: the margin of 18 px moves the entry in and the text indent of −18 px moves its
// first line back out, so only the following lines are indented. The two numbers have to change
// together.
QString Reference(const QString& text)
{
    return QStringLiteral("<p style=\"margin-top:0px; margin-bottom:5px; margin-left:18px; "
                          "text-indent:-18px;\">%1</p>")
        .arg(text);
}

// The published table, row by row: label, then NGC 2403, NGC 3198, NGC 6503, NGC 2903.
// The labels are translated; the numbers are written with the text's decimal comma.
struct ParameterRow {
    const char* label;
    // One value for each galaxy, in the order of the header cells in ParameterTable. Nothing but
    // the position links a number to its galaxy, so a new column needs a change to the array size,
    // to every row and to the header.
    const char16_t* values[4];
};
// The densities are in solar masses per kpc² and kpc³, while the glossary gives kg/m² and kg/m³.
// For NGC 2403 the disk's 5 · 10⁸ become 5 · 10⁸ · 1.989 · 10³⁰ / (3.086 · 10¹⁹)² ≈ 1.04 kg/m².
const ParameterRow ParameterRows[] = {
    {QT_TRANSLATE_NOOP("ScreenTexts", "Typ"), {u"Sc(s)III", u"Sc(rs)I-II", u"Sc(s)II.8", u"Sc(s)I-II"}},
    {QT_TRANSLATE_NOOP("ScreenTexts", "Entfernung (Mpc)"), {u"3,25", u"9,36", u"5,94", u"6,40"}},
    {QT_TRANSLATE_NOOP("ScreenTexts", "Skalenlänge der Scheibe <i>R</i><sub>D</sub> (kpc)"),
     {u"2,05", u"2,63", u"1,72", u"2"}},
    {QT_TRANSLATE_NOOP("ScreenTexts", "Flächenmassendichte {S0} ({Msun}/kpc<sup>2</sup>)"),
     {u"5 × 10<sup>8</sup>", u"6,594 × 10<sup>8</sup>", u"6,489 × 10<sup>8</sup>", u"1,9 × 10<sup>9</sup>"}},
    {QT_TRANSLATE_NOOP("ScreenTexts", "Skalenlänge des Halos <i>r</i><sub>c</sub> (kpc)"),
     {u"3,1", u"6,414", u"5,56", u"6"}},
    {QT_TRANSLATE_NOOP("ScreenTexts", "Massendichte des Halos {p0} ({Msun}/kpc<sup>3</sup>)"),
     {u"3,142 × 10<sup>7</sup>", u"1,144 × 10<sup>7</sup>", u"1 × 10<sup>7</sup>", u"1,758 × 10<sup>7</sup>"}},
};

// Collects the header and the data rows in one string and puts the table element round it at the
// end. The result still holds tokens from the labels, so it has to pass through Typeset.
QString ParameterTable()
{
    QString rows = QStringLiteral(
        "<tr style=\"background-color:#dfe7f0;\"><th align=\"left\">%1</th>"
        "<th>NGC 2403</th><th>NGC 3198</th><th>NGC 6503</th><th>NGC 2903</th></tr>")
        .arg(QCoreApplication::translate("ScreenTexts", "Parameter"));
    // The decimal mark of the language the text is in, not of the locale: it is prose.
    const QString decimalMark = QCoreApplication::translate("ScreenTexts", ",", "decimal mark in the texts");
    for (const ParameterRow& row : ParameterRows) {
        rows += QStringLiteral("<tr><td valign=\"middle\">%1</td>")
                    .arg(QCoreApplication::translate("ScreenTexts", row.label));
        // Every comma in a value is replaced, „3,25“ becoming „3.25“ where the translation is a
        // point. A value may therefore hold a comma only as its decimal mark; the point in a
        // galaxy type such as „II.8“ is not touched.
        for (const char16_t* value : row.values)
            rows += QStringLiteral("<td align=\"center\" valign=\"middle\">%1</td>")
                        .arg(QString::fromUtf16(value).replace(u',', decimalMark));
        rows += QStringLiteral("</tr>");
    }
    // Collapsed borders come on top of the width, hence 99 %: the table must not overflow.
    return QStringLiteral(
               "<table width=\"99%\" cellspacing=\"0\" cellpadding=\"5\" border=\"1\" "
               "style=\"border-collapse:collapse; border-color:#8a9aab; margin-top:4px; "
               "margin-bottom:6px;\">%1</table>")
        .arg(rows);
}

}  // namespace

// Builds the page anew on each call in the language installed at that moment, as do the functions
// below. Text kept from an earlier call does not follow a change of language.
QString InfoHtml()
{
    // Typeset runs once over the title and both columns, when all translations are in place. The
    // title stands outside the two-column table and is therefore centred over both.
    return Page(Typeset(Title(QCoreApplication::translate("ScreenTexts", "Rotationskurven von Galaxien")) +
                        TwoColumns(InfoLeftColumn(), InfoRightColumn())),
                InfoBodyPixels);
}

QString MondHtml()
{
    return Page(Typeset(Title(QCoreApplication::translate("ScreenTexts", "MOND: Modifizierte Newtonsche Dynamik")) +
                        TwoColumns(MondLeftColumn(), MondRightColumn())),
                InfoBodyPixels);
}

QString GlossaryHtml()
{
    return Page(Typeset(Title(QCoreApplication::translate("ScreenTexts", "Begriffe")) +
                        TwoColumns(Glossary(GlossaryLeft), Glossary(GlossaryRight))),
                InfoBodyPixels);
}

// The one page without two columns: the text and the table of parameters use the full width.
QString DatenHtml()
{
    const QString source = Paragraph(QCoreApplication::translate("ScreenTexts", 
        "Die Messpunkte der Rotationsgeschwindigkeiten stammen aus einer Veröffentlichung aus "
        "dem Jahr 2023, die Rotationskurven von Galaxien mit verschiedenen Modellen untersucht. "
        "Sie hat die Werte Radiobeobachtungen aus dem Jahr 1987 entnommen: Messungen bei 21 cm "
        "Wellenlänge, der Linie des neutralen Wasserstoffs, mit einem Apertursynthese-Teleskop "
        "von 15 Bogensekunden Auflösung."));
    const QString literature = Section(QCoreApplication::translate("ScreenTexts", "Literatur"))
        + Reference(QCoreApplication::translate("ScreenTexts", 
            "K. G. Begeman (1987): <i>HI rotation curves of spiral galaxies.</i> Dissertation, "
            "Rijksuniversiteit Groningen."))
        + Reference(QCoreApplication::translate("ScreenTexts", 
            "K. G. Begeman, A. H. Broeils, R. H. Sanders (1991): <i>Extended rotation curves of "
            "spiral galaxies: dark haloes and modified dynamics.</i> Monthly Notices of the Royal "
            "Astronomical Society 249, 523–537."));
    // The table is HTML already and goes between the paragraphs without a wrapper of its own. The
    // footnote explains the units of the labels: NGC 2403 at 3.25 Mpc is about 3.25 · 3.26 ≈ 10.6
    // million light years away.
    const QString table = Section(QCoreApplication::translate("ScreenTexts", 
                              "Parameter von NGC 2403, NGC 3198, NGC 6503 und NGC 2903"))
        + Paragraph(QCoreApplication::translate("ScreenTexts", "Die Werte des Halos gelten für die isotherme Kugel."))
        + ParameterTable()
        + Paragraph(QCoreApplication::translate("ScreenTexts", 
            "<span style=\"font-size:14px;\">{Msun}: Sonnenmasse, 1,989·10<sup>30</sup> kg. "
            "1 Mpc = 1000 kpc ≈ 3,26 Millionen Lichtjahre.</span>"));
    // Typeset has to cover the table and the footnote too, as {S0}, {p0} and {Msun} occur in them.
    return Page(Typeset(Title(QCoreApplication::translate("ScreenTexts", "Datenquelle")) + source + literature + table),
                DatenBodyPixels);
}

// Returns the translated text without Page or Typeset, so a token put in here would keep its
// braces.
QString CreditLine()
{
    return QCoreApplication::translate("ScreenTexts", "Rotationskurven · 2024");
}
