// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolTips.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>

namespace {

// The symbols are those of the window's texts and of "am Rand des Reglers: ρ0".
const std::array<ToolTip, 35> Classroom{{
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
    {{"LanguageButton"}, QT_TRANSLATE_NOOP("ToolTips", "Sprache der Texte (auch im Kontextmenü des Fensters)")},
    {{"InfoPageButton"},
     QT_TRANSLATE_NOOP("ToolTips", "Blättert zwischen den Seiten: das Modell, MOND und die Begriffe.")},
}};

}  // namespace

std::span<const ToolTip> ClassroomToolTips()
{
    return Classroom;
}

void ShowToolTips(QWidget& window, std::span<const ToolTip> tips)
{
    for (const ToolTip& tip : tips) {
        // Qt wraps a rich-text tip at this width only inside a table.
        const QString text = QStringLiteral("<table width=\"360\"><tr><td>%1</td></tr></table>")
                                 .arg(QCoreApplication::translate("ToolTips", tip.text));
        for (const char* name : tip.controls) {
            if (auto* control = window.findChild<QWidget*>(QString::fromLatin1(name)))
                control->setToolTip(text);
        }
    }
}
