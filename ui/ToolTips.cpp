// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolTips.h"

#include <QCoreApplication>
#include <QWidget>

#include <cstring>

namespace {

// Both windows' language buttons.
const char* const LanguageTip = QT_TRANSLATE_NOOP("ToolTips", "Sprache der Texte (auch im Kontextmenü des Fensters)");

// The symbols are those of the window's texts and of "am Rand des Reglers: ρ0".
const ToolTip Classroom[] = {
    {{"ScrollBar1", "Edit1", "Label2"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>Σ0</b>, die Anfangsflächendichte der Scheibe in kg/m²: die Masse je Fläche in ihrer Mitte. "
                       "Nach außen fällt sie exponentiell ab, Σ(r) = Σ0 · e<sup>−r/aD</sup>.")},
    {{"ScrollBar2", "Edit2", "Label5"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>aD</b>, die Skalenlänge der Scheibe in kpc: in diesem Abstand von der Mitte ist die "
                       "Flächendichte auf 1/e (37 %) ihres Anfangswerts gefallen.")},
    {{"ScrollBar3", "Edit3", "Label6"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>ρ0</b>, die Anfangsdichte des Halos in kg/m³. Bei der isothermen Gaskugel ist es die "
                       "zentrale Dichte; beim NFW-Profil die charakteristische Dichte: bei r = aH ist die Dichte "
                       "dort ρ0/4. Ganz links ist ρ0 = 0, ohne Halo.")},
    {{"ScrollBar4", "Edit4", "Label7"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>aH</b>, die Skalenlänge des Halos in kpc. Bei der isothermen Gaskugel ist die Dichte "
                       "bei r = aH auf die Hälfte gefallen; beim NFW-Profil knickt sie dort vom Abfall mit "
                       "1/r nach innen zum Abfall mit 1/r³ nach außen um.")},
    {{"Label1"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Die Dicke wird nur genannt: Gerechnet wird mit einer unendlich dünnen exponentiellen "
                       "Scheibe (Freeman 1970), deren Geschwindigkeit die Besselfunktionen I0, I1, K0, K1 "
                       "geben.")},
    {{"RadioButton4"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Die isotherme Gaskugel: ρ(r) = ρ0 / (1 + (r/aH)²). Innen ist die Dichte fast konstant, "
                       "außen fällt sie mit 1/r²; damit wächst die Masse linear mit r, und die "
                       "Rotationskurve wird flach.")},
    {{"RadioButton5"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Das NFW-Profil (Navarro, Frenk &amp; White 1996) aus Simulationen kalter Dunkler "
                       "Materie: ρ(r) = ρ0 / ((r/aH) (1 + r/aH)²). Es steigt zur Mitte hin unbegrenzt an "
                       "(ein „Cusp“).")},
    {{"Button1"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Nur die Scheibe, ohne Halo (ρ0 = 0): Die sichtbare Materie allein hält die äußeren "
                       "Messpunkte nicht, ihre Kurve fällt nach außen ab.")},
    {{"Button4"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Löscht die Kurven, die Balken und die Anpassungsgüte; die Regler bleiben, wie sie "
                       "sind.")},
    {{"Button2"}, QT_TRANSLATE_NOOP("ToolTips", "Beendet das Programm.")},
    {{"Button5"},
     QT_TRANSLATE_NOOP("ToolTips", "Das Modell mit seinen Formeln, MOND und die Begriffe des Programms.")},
    {{"Button10"}, QT_TRANSLATE_NOOP("ToolTips", "Woher die Messpunkte und die Gasdaten stammen.")},
    {{"Button7"}, QT_TRANSLATE_NOOP("ToolTips", "Bilder der vier Galaxien.")},
    {{"Button3"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Stellt die Regler auf ein Beispiel mit der isothermen Gaskugel, dessen Gesamtkurve "
                       "durch die Messpunkte läuft. „Beste Anpassung“ sucht die beste Einstellung selbst.")},
    {{"Button6"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Stellt die Regler auf ein Beispiel mit dem NFW-Profil, dessen Gesamtkurve durch die "
                       "Messpunkte läuft. „Beste Anpassung“ sucht die beste Einstellung selbst.")},
    {{"RadioButton1"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Die Rotationsgeschwindigkeit v(r) in km/s: wie schnell Sterne und Gas im Abstand r um "
                       "die Mitte kreisen, v² = G M(r) / r für eine Kugel der Masse M(r).")},
    {{"CheckBox1"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Zeigt auch die Kurven der Scheibe (rot) und des Halos (blau) einzeln. Die Gesamtkurve "
                       "(schwarz) ist v = √(vDisk² + vHalo²): Die Quadrate addieren sich, nicht die "
                       "Geschwindigkeiten.")},
    {{"RadioButton3"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Die Masse innerhalb des Radius r in Milliarden Sonnenmassen, für die Scheibe, den Halo "
                       "und beide zusammen.")},
    {{"Edit5", "Label8"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Die Masse der ganzen Scheibe, M = 2π Σ0 aD², in Milliarden Sonnenmassen (M☉ = "
                       "1,989 · 10<sup>30</sup> kg).")},
    {{"Edit8", "Label9"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Die Masse des Halos innerhalb des Radius der Galaxie (in Klammern), in Milliarden "
                       "Sonnenmassen. Weiter außen wächst sie weiter.")},
    {{"Edit7", "Shape2", "Label13"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Der Anteil der Scheibe an der Gesamtmasse innerhalb des Radius der Galaxie, in Prozent; "
                       "die Länge des Balkens zeigt ihre Masse.")},
    {{"Edit6", "Shape1", "Label12"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Der Anteil der Dunklen Materie an der Gesamtmasse innerhalb des Radius der Galaxie, in "
                       "Prozent; die Länge des Balkens zeigt ihre Masse.")},
    {{"GasShareEdit", "GasBar", "GasLabel", "GasMassLabel"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Das Gas der Galaxie innerhalb ihres Radius: seine Masse in Milliarden Sonnenmassen und "
                       "sein Anteil an der Gesamtmasse; der Balken zeigt die Masse.")},
    {{"ResidualStrip1"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Das <b>Residuum</b> jedes Messpunkts: (v<sub>gemessen</sub> − v<sub>Modell</sub>) / σ, "
                       "die Abweichung in Einheiten seines Fehlerbalkens σ; schwarz für die Gesamtkurve, grün "
                       "für MOND. Passt ein Modell, liegen etwa zwei Drittel der Punkte zwischen −1 und +1.")},
    {{"FitQualityLabel"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>χ²</b> = Σ ((v<sub>gemessen</sub> − v<sub>Modell</sub>) / σ)² über die N Messpunkte "
                       "mit Fehlerbalken. χ²/N ist die mittlere quadratische Abweichung; Werte um 1 bedeuten, "
                       "dass die Kurve im Rahmen der Messfehler durch die Punkte läuft.<p>Nach „Beste "
                       "Anpassung“ sind k = 4 Reglerstellungen aus den Messpunkten bestimmt; dann steht hier "
                       "χ²/(N − k), geteilt durch die Zahl der Freiheitsgrade N − k. Erst damit sind Modelle "
                       "mit verschieden vielen freien Parametern ehrlich vergleichbar.")},
    {{"FitBoundLabel"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>Am Rand des Reglers</b>: Die Anpassung ist am Ende des Bereichs stehen geblieben, den "
                       "dieser Regler erlaubt (oder den das Modell rechnen kann). Die beste Einstellung liegt "
                       "vermutlich jenseits davon; das Symbol nennt den Regler.")},
    {{"MondCheckBox"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>MOND</b> (Modifizierte Newtonsche Dynamik) nimmt an, dass die Schwerkraft bei sehr "
                       "kleinen Beschleunigungen, unterhalb von a0 = 1,2 · 10<sup>−10</sup> m/s², stärker wirkt "
                       "als nach Newton. Die grüne Kurve ist die Vorhersage aus der sichtbaren Materie allein, "
                       "ganz ohne Halo.<p>Nach „MOND anpassen“ hat MOND eine eigene Scheibe; ausgeschaltet und "
                       "wieder eingeschaltet folgt es wieder den Reglern.")},
    {{"MondFitLabel"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "χ²/N der grünen MOND-Kurve. Nach „MOND anpassen“ sind k = 2 Parameter (Σ0 und aD) aus "
                       "den Messpunkten bestimmt; dann steht hier χ²/(N − 2).")},
    {{"MondBoundLabel"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Die Scheibe, die „MOND anpassen“ gefunden hat: MOND behält sie, während die Regler das "
                       "Modell mit Dunkler Materie stellen. „Am Rand des Reglers“: Die beste Scheibe liegt "
                       "vermutlich jenseits des Bereichs des genannten Reglers.")},
    {{"BestFitButton"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Sucht für das gewählte Halo-Profil die vier Reglerstellungen, mit denen die "
                       "Gesamtkurve am besten durch die Messpunkte läuft (kleinstes χ², jeder Punkt gewichtet "
                       "mit seinem Fehlerbalken), und stellt die Regler darauf.")},
    {{"MondFitButton"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Sucht die Scheibe (Σ0 und aD), mit der die MOND-Kurve am besten durch die Messpunkte "
                       "läuft; a0 bleibt fest. MOND behält diese Scheibe, die Regler bleiben beim Modell mit "
                       "Dunkler Materie: Beide Anpassungen stehen nebeneinander, jede mit ihrem χ²/(N − k).")},
    {{"GasCheckBox"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Nimmt das Gas der Galaxie (neutraler Wasserstoff HI mit Helium) als dritten Teil der "
                       "sichtbaren Materie dazu: als eigene Kurve (türkis), in der Gesamtkurve, in MOND, in der "
                       "Massenverteilung und in beiden Anpassungen. Die Daten stammen aus den SPARC-Massenmodellen "
                       "(Lelli, McGaugh &amp; Schombert 2016).")},
    {{"SparcButton"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Öffnet ein zweites Fenster mit den 175 Galaxien der SPARC-Datenbank: Gas, Sternscheibe "
                       "und Bulge aus den Messungen, vier Halo-Profile oder MOND, Anpassungen und die "
                       "Beschleunigungsrelation aller Galaxien.")},
    {{"TasksButton"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Öffnet die Aufgaben neben dem Fenster: Schritt für Schritt durch die Stunde, jede Aufgabe "
                       "hakt sich selbst ab, sobald das Diagramm zeigt, was sie verlangt.")},
    {{"LanguageButton"}, LanguageTip},
    {{"InfoPageButton"},
     QT_TRANSLATE_NOOP("ToolTips", "Blättert zwischen den Seiten: das Modell, MOND und die Begriffe.")},
};

// A fitted parameter's row of the result table is named for its slider, "upsilon_disk_row".
const ToolTip Sparc[] = {
    {{"SearchField"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Sucht Galaxien nach ihrem Namen, etwa „NGC 2841“ oder „ugc2885“ (Groß- und "
                       "Kleinschreibung, Leerzeichen und führende Nullen zählen nicht), nach der Entfernung D in "
                       "Mpc oder nach der Zahl der Messpunkte.")},
    {{"GalaxyList"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Die Galaxien der SPARC-Datenbank; die gewählte zeigen die Diagramme. Die Pfeiltasten "
                       "wählen die nächste, ein Klick auf eine Spaltenüberschrift sortiert.")},
    {{"GalaxyColumn"},
     QT_TRANSLATE_NOOP("ToolTips", "Der Name der Galaxie im Katalog, mit führenden Nullen wie „UGC02885“.")},
    {{"DistanceColumn"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>D</b>, die Entfernung der Galaxie in Megaparsec (1 Mpc sind 3,26 Millionen "
                       "Lichtjahre), wie die SPARC-Datenbank sie angibt.")},
    {{"PointsColumn"},
     QT_TRANSLATE_NOOP("ToolTips", "<b>N</b>, die Zahl der Messpunkte der Rotationskurve, jeder mit seinem Fehlerbalken.")},
    {{"CurveTab"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Die Rotationsgeschwindigkeit V in km/s über dem Radius r in kpc: die Messpunkte mit ihren "
                       "Fehlerbalken, Gas, Scheibe, Bulge, Halo, die Gesamtkurve und MOND. Darunter das "
                       "<b>Residuum</b> jedes Punkts, (V<sub>obs</sub> − V<sub>Modell</sub>) / σ, die Abweichung "
                       "in Einheiten seines Fehlerbalkens σ.")},
    {{"RelationTab"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Die gemessene Beschleunigung g<sub>obs</sub> = V<sub>obs</sub>²/r gegen die der "
                       "sichtbaren Materie, g<sub>bar</sub> = V<sub>bar</sub>²/r, beide in m/s² auf "
                       "logarithmischen Achsen: grau alle Galaxien, rot die gewählte.")},
    {{"DataTab"}, QT_TRANSLATE_NOOP("ToolTips", "Woher die Daten stammen und was sie enthalten.")},
    {{"ReadOut"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Die Geschwindigkeiten der Kurven in km/s beim Radius R des Mauszeigers, und der "
                       "Messpunkt dort mit seinem Fehler.")},
    {{"RelationCount"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Wie viele Messpunkte die Beschleunigungsrelation zeigt, von wie vielen Galaxien; Punkte "
                       "mit g<sub>bar</sub> ≤ 0 haben auf den logarithmischen Achsen keinen Platz.")},
    {{"CopyCurveButton", "CopyRelationButton"},
     QT_TRANSLATE_NOOP("ToolTips", "Kopiert das Diagramm als Bild in die Zwischenablage (Strg+C).")},
    {{"SaveCurveButton", "SaveRelationButton"},
     QT_TRANSLATE_NOOP("ToolTips", "Speichert das Diagramm als PNG, PDF oder SVG.")},
    {{"upsilon_disk_slider", "upsilon_disk_box", "upsilon_disk_label", "upsilon_disk_row"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>Υ<sub>Scheibe</sub></b>, das Masse-Leuchtkraft-Verhältnis der Sternscheibe in "
                       "M<sub>☉</sub>/L<sub>☉</sub> bei 3,6 µm: wie viele Sonnenmassen auf eine "
                       "Sonnenleuchtkraft kommen. V² der Scheibe wächst mit Υ; üblich ist etwa 0,5.")},
    {{"upsilon_bulge_slider", "upsilon_bulge_box", "upsilon_bulge_label", "upsilon_bulge_row"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>Υ<sub>Bulge</sub></b>, das Masse-Leuchtkraft-Verhältnis des Bulge, der Verdickung in "
                       "der Mitte, in M<sub>☉</sub>/L<sub>☉</sub> bei 3,6 µm; üblich ist etwa 0,7. Nur bei "
                       "Galaxien mit Bulge.")},
    {{"HaloChooser", "HaloLabel"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Das Dichteprofil des Halos aus Dunkler Materie, mit x = r/r<sub>s</sub>: pseudo-isotherm "
                       "ρ/(1 + x²), NFW ρ/(x (1 + x)²), Burkert ρ/((1 + x)(1 + x²)), Einasto "
                       "ρ · e<sup>−(2/α)(x<sup>α</sup> − 1)</sup>, oder kein Halo.")},
    {{"halo_density_slider", "halo_density_box", "halo_density_label", "halo_density_row"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>ρ</b>, die Dichte des Halos in M<sub>☉</sub>/pc³ (Sonnenmassen je Kubikparsec): beim "
                       "pseudo-isothermen und beim Burkert-Profil die Dichte in der Mitte, beim NFW-Profil die "
                       "charakteristische Dichte (bei r = r<sub>s</sub> ist die Dichte ρ/4), bei Einasto die "
                       "Dichte bei r<sub>s</sub>. Der Regler teilt den Bereich logarithmisch.")},
    {{"halo_scale_slider", "halo_scale_box", "halo_scale_label", "halo_scale_row"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>r<sub>s</sub></b>, der Skalenradius des Halos in kpc: innerhalb davon ist die Dichte "
                       "fast ρ (beim NFW-Profil steigt sie mit 1/r), außerhalb fällt sie ab. Der Regler teilt "
                       "den Bereich logarithmisch.")},
    {{"einasto_alpha_slider", "einasto_alpha_box", "einasto_alpha_label", "einasto_alpha_row"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>α</b>, die Form des Einasto-Profils, ohne Einheit: je kleiner α, desto steiler "
                       "steigt die Dichte zur Mitte hin an; Simulationen geben etwa 0,17. Nur beim "
                       "Einasto-Profil.")},
    {{"MondBox"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Zeigt die Kurve der Modifizierten Newtonschen Dynamik (<b>MOND</b>): die Vorhersage aus "
                       "der sichtbaren Materie allein (Gas, Scheibe, Bulge), ganz ohne Halo.")},
    {{"InterpolationChooser", "InterpolationLabel"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Die Interpolationsfunktion ν(y), y = g<sub>bar</sub>/a<sub>0</sub>: MOND vergrößert die "
                       "Newtonsche Beschleunigung g<sub>bar</sub> der sichtbaren Materie zu ν · g<sub>bar</sub>. "
                       "RAR: ν(y) = 1/(1 − e<sup>−√y</sup>) (McGaugh, Lelli &amp; Schombert 2016); einfach: ν(y) "
                       "= ½ + √(¼ + 1/y).")},
    {{"a0_slider", "a0_box", "a0_label", "a0_row"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>a<sub>0</sub></b>, die Beschleunigung in 10<sup>−10</sup> m/s², unterhalb derer MOND "
                       "stärker anzieht als Newton; üblich ist 1,2 · 10<sup>−10</sup> m/s². Der Regler teilt "
                       "den Bereich logarithmisch.")},
    {{"FreeAlphaBox"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Die Anpassung mit dem Einasto-Profil sucht auch dessen α, ein freier Parameter mehr "
                       "(k + 1); sonst bleibt α beim eingestellten Wert.")},
    {{"FreeA0Box"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "„MOND anpassen“ sucht auch a<sub>0</sub>, ein freier Parameter mehr (k + 1); sonst "
                       "bleibt a<sub>0</sub> beim eingestellten Wert.")},
    {{"DarkMatterFitButton"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Sucht Υ<sub>Scheibe</sub>, Υ<sub>Bulge</sub> (wo es einen Bulge gibt), Dichte ρ und "
                       "Skalenradius r<sub>s</sub> des gewählten Halo-Profils mit dem kleinsten χ², innerhalb "
                       "der Reglerbereiche, und stellt die Regler darauf.")},
    {{"MondFitButton"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Sucht die Υ, mit denen die MOND-Kurve am besten durch die Messpunkte läuft (kleinstes "
                       "χ²); a<sub>0</sub> bleibt fest, außer „a₀ frei“ ist angekreuzt.")},
    {{"CancelFitButton"},
     QT_TRANSLATE_NOOP("ToolTips", "Bricht die laufende Anpassung ab; die Regler bleiben, wie sie sind.")},
    {{"FitStatus"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Nach den Anpassungen stellen die Regler das Modell mit Dunkler Materie ein: ihm folgen "
                       "Gesamt, Halo, Sternscheibe und Bulge. Die MOND-Kurve behält Υ, a<sub>0</sub> und "
                       "Interpolation ihrer Anpassung, bis „MOND-Kurve zeigen“ aus- und wieder eingeschaltet "
                       "wird; dann folgt sie wieder den Reglern.")},
    {{"FitTable"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Das Ergebnis der Anpassung: wie gut das Modell die Messpunkte trifft, und die "
                       "gefundenen Werte mit ihren Fehlern.")},
    {{"QuantityColumn"},
     QT_TRANSLATE_NOOP("ToolTips", "Die Größe, mit ihrem Symbol und ihrer Einheit.")},
    {{"DarkMatterColumn"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Die Anpassung mit einem Halo aus Dunkler Materie, darunter sein Profil: jeder Wert mit "
                       "seinem Fehler, ± in der Einheit der Größe, ×/÷ ein Faktor bei den logarithmisch "
                       "gesuchten Größen (ρ, r<sub>s</sub>); „fest“: nicht angepasst.")},
    {{"MondColumn"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Die Anpassung mit MOND, ohne Halo, darunter die Interpolationsfunktion: jeder Wert mit "
                       "seinem Fehler, ± in der Einheit der Größe, ×/÷ ein Faktor bei a<sub>0</sub>; „fest“: "
                       "nicht angepasst.")},
    {{"ChiSquareRow"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>χ²</b> = Σ ((V<sub>obs</sub> − V<sub>Modell</sub>) / σ)² über die N Messpunkte, ohne "
                       "Einheit: die Summe der quadrierten Residuen, jedes in Einheiten seines Fehlerbalkens "
                       "σ.")},
    {{"PointsRow"},
     QT_TRANSLATE_NOOP("ToolTips", "<b>N</b>, die Zahl der Messpunkte, an die das Modell angepasst ist.")},
    {{"FreeParametersRow"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>k</b>, die Zahl der Parameter, die die Anpassung aus den Messpunkten bestimmt hat; "
                       "jeder macht es dem Modell leichter, die Punkte zu treffen.")},
    {{"DegreesOfFreedomRow"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>N − k</b>, die Zahl der Freiheitsgrade: die N Messpunkte weniger die k Parameter, "
                       "die die Anpassung bestimmt hat.")},
    {{"ReducedChiSquareRow"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>χ²/(N − k)</b>, χ² je Freiheitsgrad: um 1, wenn das Modell die Punkte im Rahmen ihrer "
                       "Fehler trifft, viel größer, wenn es sie verfehlt. Erst damit sind Modelle mit "
                       "verschieden vielen freien Parametern vergleichbar.")},
    {{"ConcentrationRow"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>c<sub>200</sub></b> = r<sub>200</sub>/r<sub>s</sub>, die Konzentration des NFW-Halos, "
                       "ohne Einheit; innerhalb von r<sub>200</sub> ist die mittlere Dichte 200-mal die "
                       "kritische Dichte des Universums.")},
    {{"ExpectedConcentrationRow"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "Das c<sub>200</sub>, das Simulationen kalter Dunkler Materie (ΛCDM) bei dieser Masse "
                       "M<sub>200</sub> erwarten (Dutton &amp; Macciò 2014), in Klammern ihre Streuung.")},
    {{"VirialVelocityRow"},
     QT_TRANSLATE_NOOP("ToolTips", "<b>V<sub>200</sub></b>, die Kreisgeschwindigkeit in km/s beim Radius r<sub>200</sub> des NFW-Halos.")},
    {{"VirialMassRow"},
     QT_TRANSLATE_NOOP("ToolTips", "<b>M<sub>200</sub></b>, die Masse des NFW-Halos innerhalb von r<sub>200</sub>, in Sonnenmassen M<sub>☉</sub>.")},
    {{"AtBoundValue"},
     QT_TRANSLATE_NOOP("ToolTips",
                       "<b>Am Rand des Reglers</b>: Die Anpassung ist an einer Grenze des Bereichs stehen "
                       "geblieben, den der Regler erlaubt. Der beste Wert liegt vermutlich jenseits davon; "
                       "einen Fehler gibt es dafür nicht.")},
    {{"LanguageButton"}, LanguageTip},
};

// Qt wraps a rich-text tip at this width only inside a table.
QString Wrapped(const char* text)
{
    // The text is translated here, at the moment of use; QT_TRANSLATE_NOOP in the tables merely
    // marks it for the translation files under the context "ToolTips", which must be the same in
    // both places. The German text is the key: one that is changed without its translation shows
    // up in German. The table tag also makes Qt treat plain texts such as "Beendet das Programm."
    // as rich text, so an ampersand has to be written as &amp; in the tables. Percent signs in a
    // tip, as in "37 %", do no harm, since arg() fills the places of this template and does not
    // scan what it puts in.
    return QStringLiteral("<table width=\"360\"><tr><td>%1</td></tr></table>")
        .arg(QCoreApplication::translate("ToolTips", text));
}

}  // namespace

// Gives the table for the window with the SPARC galaxies. Its texts are still the untranslated
// German ones; ShowToolTips() and ToolTipOf() translate them. The two tables are kept apart
// because they share names: "MondFitButton" is in both with different texts, since one fit
// searches Σ0 and aD and the other the Υ values.
std::span<const ToolTip> SparcToolTips()
{
    // The array is static and constant, so the span stays valid for the whole run and can be
    // passed on freely. Its length comes from the array, so a new entry needs no count to be
    // changed.
    return Sparc;
}

// Looks up one tip by name and returns it translated, for a caller that places the tip itself
// instead of having a widget found by its object name. The result is a plain string in the
// language of the moment, so the caller has to ask again after a change of language. control must
// be a valid C string, because it goes straight to strcmp.
QString ToolTipOf(std::span<const ToolTip> tips, const char* control)
{
    // A linear search through short tables. The first entry with the name wins, whereas in
    // ShowToolTips() a later entry would overwrite an earlier one, so a name should stand in one
    // entry of a table only.
    for (const ToolTip& tip : tips) {
        // One entry can serve several names, such as a slider with its box, label and result row.
        // For "halo_scale_row" the first three names of its entry fail and the fourth matches, so
        // it gets the same text as "halo_scale_slider".
        for (const char* name : tip.controls) {
            // Compares the characters, not the pointers, since the caller's string is a different
            // one from the table's. Upper and lower case count: "a0_row" is found, "A0_row" is
            // not. The text is wrapped and translated after the match, so a search does not
            // translate the entries it passes over.
            if (std::strcmp(name, control) == 0)
                return Wrapped(tip.text);
        }
    }
    // An unknown name gives an empty string and no message. Passed to setToolTip(), that means no
    // tip, so a misspelt name shows itself only by the missing tip.
    return QString();
}

// Gives the table for the window with the disk and halo sliders. As with SparcToolTips(), the
// texts are untranslated and the names are object names, so renaming a control in the window means
// renaming it here as well.
std::span<const ToolTip> ClassroomToolTips()
{
    // Converts the static array to a span without copying the entries.
    return Classroom;
}

// Puts the tips of a table on the controls of a window, matching them by object name. The controls
// must therefore exist and have their names before the call; one that is made or named later stays
// without a tip until the next call. The tips are stored in the widgets as finished text, so the
// function has to run again after a change of language; doing so simply replaces the old tips.
void ShowToolTips(QWidget& window, std::span<const ToolTip> tips)
{
    // Goes from the table to the widgets and not the other way round, so a control that the table
    // does not name keeps whatever tip it has. That leaves room for tips that a window sets by
    // itself.
    for (const ToolTip& tip : tips) {
        // Made once for each entry and shared by its controls, so a slider, its box and its label
        // show the same words. tip.text is UTF-8, which translate() expects, so symbols such as Σ
        // and ☉ come through.
        const QString text = Wrapped(tip.text);
        // The names are independent of each other: if one has no widget in this window, the rest
        // of the entry still get their tip.
        for (const char* name : tip.controls) {
            // findChild() searches the whole tree below the window, so a control may sit inside
            // nested panels, but the window itself is not a candidate. Names without a widget are
            // passed over, which lets a table also hold names meant for ToolTipOf(). fromLatin1()
            // is enough for the names, which are plain ASCII, unlike the texts.
            if (auto* control = window.findChild<QWidget*>(QString::fromLatin1(name)))
                control->setToolTip(text);
        }
    }
}
