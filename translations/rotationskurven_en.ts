<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AccelerationView</name>
    <message>
        <source>Beschleunigungsrelation (MOND)</source>
        <translation>radial acceleration relation (MOND)</translation>
    </message>
    <message>
        <source>alle %1 Galaxien (Υ %2 / %3)</source>
        <translation>all %1 galaxies (Υ %2 / %3)</translation>
    </message>
    <message>
        <source>%1 Galaxien, Fehler ≤ %2 % (Υ %3 / %4)</source>
        <translation>%1 galaxies, error ≤ %2 % (Υ %3 / %4)</translation>
    </message>
</context>
<context>
    <name>ChartLegend</name>
    <message>
        <source>Scheibe</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Gas (HI)</source>
        <translation>Gas (HI)</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>MOND</source>
        <translation>MOND</translation>
    </message>
    <message>
        <source>Messpunkte</source>
        <translation>Observed points</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>Geschwindigkeit   (km/s)</source>
        <translation>Velocity (km/s)</translation>
    </message>
    <message>
        <source>Radius  (kpc)</source>
        <translation>Radius (kpc)</translation>
    </message>
    <message>
        <source>Masse (Milliarden Sonnenmassen)</source>
        <translation>Mass (billion solar masses)</translation>
    </message>
    <message>
        <source>Disk = rot</source>
        <translation>Disk = red</translation>
    </message>
    <message>
        <source>Halo = blau</source>
        <translation>Halo = blue</translation>
    </message>
    <message>
        <source>Gesamt = schwarz</source>
        <translation>Total = black</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>--gas: SPARC-Daten: %1</source>
        <translation>--gas: SPARC data: %1</translation>
    </message>
    <message>
        <source>--gas: die SPARC-Datei von %1 fehlt in &quot;%2&quot;</source>
        <translation>--gas: the SPARC file of %1 is missing in &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1   (Balken %2 px)</source>
        <translation>%1   (bar %2 px)</translation>
    </message>
    <message>
        <source>%1, Reglerstellungen %2, %3, %4, %5, Halo: %6</source>
        <translation>%1, slider positions %2, %3, %4, %5, halo: %6</translation>
    </message>
    <message>
        <source>Anfangsflächendichte</source>
        <translation>Central surface density</translation>
    </message>
    <message>
        <source>Skalenlänge der Scheibe</source>
        <translation>Disk scale length</translation>
    </message>
    <message>
        <source>Anfangsdichte des Halos</source>
        <translation>Central density of the halo</translation>
    </message>
    <message>
        <source>Skalenlänge des Halos</source>
        <translation>Halo scale length</translation>
    </message>
    <message>
        <source>Massenverteilung in Milliarden Sonnenmassen</source>
        <translation>Mass distribution in billion solar masses</translation>
    </message>
    <message>
        <source>Scheibe</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Gas (HI)</source>
        <translation>Gas (HI)</translation>
    </message>
    <message>
        <source>Anteile an der Gesamtmasse</source>
        <translation>Shares of the total mass</translation>
    </message>
    <message>
        <source>Dunkle Materie</source>
        <translation>Dark matter</translation>
    </message>
    <message>
        <source>Anpassungsgüte</source>
        <translation>Goodness of fit</translation>
    </message>
    <message>
        <source>MOND angepasst</source>
        <translation>MOND fitted</translation>
    </message>
    <message>
        <source>, am Rand des Reglers: </source>
        <translation>, at the end of the slider: </translation>
    </message>
    <message>
        <source>Hinweis: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>Aufruf: rotationskurven-export [Optionen]
Rechnet eine Einstellung des Galaxienmodells und gibt sie aus.

  --galaxy NAME               &quot;NGC 3198&quot;, &quot;NGC 6503&quot;, &quot;NGC 2403&quot;, &quot;NGC 2903&quot; (oder 3198 ...)
  --preset start|isothermal|nfw   Reglerstellungen (Vorgabe: start; nfw wählt das NFW-Profil)
  --positions P1,P2,P3,P4     Reglerstellungen statt der Vorgabe
  --halo isothermal|nfw       Dichtefunktion des Halos
  --mode velocity|mass        Rotationsgeschwindigkeit oder Massen (Vorgabe: velocity)
  --components                auch Scheibe und Halo einzeln zeichnen
  --mond                      MOND-Kurve der Scheibe allein dazu (nur Geschwindigkeit)
  --best-fit                  zuerst die beste Anpassung an die Messpunkte suchen
  --gas                       das Gas der Galaxie (SPARC) dazu, wie &quot;Gas (HI)&quot;
  --mond-fit                  danach die Scheibe an MOND anpassen, wie &quot;MOND anpassen&quot;
                              (ScrollBar1 und ScrollBar2; zeigt die MOND-Kurve)
  --decimal-separator SEP     Dezimaltrennzeichen (Vorgabe: aus der Spracheinstellung)
  --lang de|en                Sprache der Ausgabe (Vorgabe: die bevorzugte des Systems, sonst de)
  --json DATEI|-              Texte, Balken und Kurvenzeilen als JSON
  --csv DATEI|-               Radius (kpc) und jede Kurve (km/s oder Mrd. Sonnenmassen)
  --png DATEI                 das Diagramm mit den Kurven als Bild
  --help                      diese Hilfe
Ein Wert, der mit -- beginnt, wird mit = angehängt: --json=--datei.json
Ohne --json, --csv und --png wird eine Zusammenfassung ausgegeben.
</source>
        <translation>Usage: rotationskurven-export [options]
Computes one setting of the galaxy model and writes it out.

  --galaxy NAME               &quot;NGC 3198&quot;, &quot;NGC 6503&quot;, &quot;NGC 2403&quot;, &quot;NGC 2903&quot; (or 3198 ...)
  --preset start|isothermal|nfw   slider positions (default: start; nfw chooses the NFW profile)
  --positions P1,P2,P3,P4     slider positions instead of the preset
  --halo isothermal|nfw       density profile of the halo
  --mode velocity|mass        rotation velocity or masses (default: velocity)
  --components                also draw disk and halo on their own
  --mond                      add the MOND curve of the disk alone (velocity only)
  --best-fit                  first search for the best fit to the data points
  --gas                       add the galaxy&apos;s gas (SPARC), like &quot;Gas (HI)&quot;
  --mond-fit                  then fit the disk under MOND, like &quot;Fit MOND&quot;
                              (ScrollBar1 and ScrollBar2; shows the MOND curve)
  --decimal-separator SEP     decimal separator (default: from the locale)
  --lang de|en                language of the output (default: the system&apos;s preferred one, else de)
  --json FILE|-               texts, bars and curve rows as JSON
  --csv FILE|-                radius (kpc) and each curve (km/s or billion solar masses)
  --png FILE                  the chart with the curves as an image
  --help                      this help
A value that begins with -- is attached with =: --json=--file.json
Without --json, --csv and --png a summary is printed.
</translation>
    </message>
    <message>
        <source>Aufruf: rotationskurven-export --help</source>
        <translation>Usage: rotationskurven-export --help</translation>
    </message>
    <message>
        <source>--positions braucht vier ganze Zahlen P1,P2,P3,P4, nicht &quot;%1&quot;</source>
        <translation>--positions needs four integers P1,P2,P3,P4, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Stellung &quot;%1&quot; von ScrollBar%2 liegt nicht in %3 .. %4</source>
        <translation>position &quot;%1&quot; of ScrollBar%2 is not within %3 .. %4</translation>
    </message>
    <message>
        <source>ungeeignetes Dezimaltrennzeichen &quot;%1&quot;: ein Zeichen, keine Ziffer, kein Vorzeichen, kein E, kein Anführungszeichen und kein Steuerzeichen</source>
        <translation>unsuitable decimal separator &quot;%1&quot;: one character, not a digit, sign, E, quotation mark or control character</translation>
    </message>
    <message>
        <source>%1 nimmt keinen Wert</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1 braucht einen Wert</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 braucht einen Wert, nicht die Option &quot;%2&quot;; ein Wert, der mit -- beginnt, wird als %1=%2 geschrieben</source>
        <translation>%1 needs a value, not the option &quot;%2&quot;; a value that begins with -- is written as %1=%2</translation>
    </message>
    <message>
        <source>%1 braucht einen Dateinamen</source>
        <translation>%1 needs a file name</translation>
    </message>
    <message>
        <source>--png schreibt nur in eine Datei, nicht auf die Standardausgabe</source>
        <translation>--png writes only to a file, not to standard output</translation>
    </message>
    <message>
        <source>unbekanntes Halo-Profil &quot;%1&quot;; möglich: %2</source>
        <translation>unknown halo profile &quot;%1&quot;; possible: %2</translation>
    </message>
    <message>
        <source>unbekannte Option &quot;%1&quot; (siehe --help)</source>
        <translation>unknown option &quot;%1&quot; (see --help)</translation>
    </message>
    <message>
        <source>unbekannte Vorgabe &quot;%1&quot;; möglich: start, %2</source>
        <translation>unknown preset &quot;%1&quot;; possible: start, %2</translation>
    </message>
    <message>
        <source>unbekannte Kurvenart &quot;%1&quot;; möglich: velocity, mass</source>
        <translation>unknown kind of curve &quot;%1&quot;; possible: velocity, mass</translation>
    </message>
    <message>
        <source>die Standardausgabe</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>%1 ist dieselbe Datei wie %2; jede Ausgabe braucht eine eigene Datei</source>
        <translation>%1 is the same file as %2; each output needs a file of its own</translation>
    </message>
    <message>
        <source>%1 ist ein Verzeichnis, keine Datei</source>
        <translation>%1 is a directory, not a file</translation>
    </message>
    <message>
        <source>%1 ist schreibgeschützt</source>
        <translation>%1 is read-only</translation>
    </message>
    <message>
        <source>unbekannte Option &quot;%1&quot; für Galaxien aus Dateien (siehe --help)</source>
        <translation>unknown option &quot;%1&quot; for galaxies from files (see --help)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; liegt nicht in %3 .. %4</source>
        <translation>%1 &quot;%2&quot; is not within %3 .. %4</translation>
    </message>
    <message>
        <source>entweder --sparc oder --rotmod angeben, nicht beide</source>
        <translation>give either --sparc or --rotmod, not both</translation>
    </message>
    <message>
        <source>--sparc all braucht --best-fit oder --mond-fit</source>
        <translation>--sparc all needs --best-fit or --mond-fit</translation>
    </message>
    <message>
        <source>--sparc all schreibt eine Tabelle mit --csv, kein JSON</source>
        <translation>--sparc all writes a table with --csv, no JSON</translation>
    </message>
    <message>
        <source>--sparc all schreibt eine Tabelle mit --csv, kein Bild (--png)</source>
        <translation>--sparc all writes a table with --csv, no image (--png)</translation>
    </message>
    <message>
        <source>Υ Scheibe</source>
        <translation>Υ disk</translation>
    </message>
    <message>
        <source>Υ Bulge</source>
        <translation>Υ bulge</translation>
    </message>
    <message>
        <source>Halodichte (Sonnenmassen/pc³)</source>
        <translation>Halo density (solar masses/pc³)</translation>
    </message>
    <message>
        <source>Skalenradius (kpc)</source>
        <translation>Scale radius (kpc)</translation>
    </message>
    <message>
        <source>Einasto-α</source>
        <translation>Einasto α</translation>
    </message>
    <message>
        <source>  (am Rand des Bereichs)</source>
        <translation>  (at the end of the range)</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 Mpc, %n Messpunkte, Halo: %3</source>
        <translation>
            <numerusform>%1, %2 Mpc, %n data point, halo: %3</numerusform>
            <numerusform>%1, %2 Mpc, %n data points, halo: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Dunkle Materie angepasst:</source>
        <translation>Dark matter fitted:</translation>
    </message>
    <message>
        <source>Dunkle Materie:</source>
        <translation>Dark matter:</translation>
    </message>
    <message>
        <source>MOND angepasst (%1):</source>
        <translation>MOND fitted (%1):</translation>
    </message>
    <message>
        <source>Daten: SPARC, Lelli, McGaugh &amp; Schombert 2016, AJ 152, 157</source>
        <translation>Data: SPARC, Lelli, McGaugh &amp; Schombert 2016, AJ 152, 157</translation>
    </message>
    <message>
        <source>%1 Galaxien, Median von χ²/(N − k):</source>
        <translation>%1 galaxies, median of χ²/(N − k):</translation>
    </message>
    <message>
        <source>  Dunkle Materie (%1): %2</source>
        <translation>  Dark matter (%1): %2</translation>
    </message>
    <message>
        <source>SPARC-Daten: %1</source>
        <translation>SPARC data: %1</translation>
    </message>
    <message>
        <source>unbekannte SPARC-Galaxie &quot;%1&quot; (Namen wie NGC3198, &quot;NGC 3198&quot;, DDO154, UGC02885)</source>
        <translation>unknown SPARC galaxy &quot;%1&quot; (names like NGC3198, &quot;NGC 3198&quot;, DDO154, UGC02885)</translation>
    </message>
    <message>
        <source>  (Fehler nicht bestimmbar)</source>
        <translation>  (error not determined)</translation>
    </message>
    <message>
        <source>  c200 = %1, V200 = %2 km/s (H0 = 73 km/s/Mpc); ΛCDM erwartet c200 = %3 ± %4 dex (Dutton &amp; Macciò 2014, mit h = %5 statt Plancks h = %6)</source>
        <translation>  c200 = %1, V200 = %2 km/s (H0 = 73 km/s/Mpc); ΛCDM expects c200 = %3 ± %4 dex (Dutton &amp; Macciò 2014, with h = %5 instead of Planck&apos;s h = %6)</translation>
    </message>
    <message>
        <source>
Galaxien aus Massenmodell-Dateien (SPARC: Lelli, McGaugh &amp; Schombert 2016, AJ 152, 157):
  --sparc NAME|all            eine der 175 SPARC-Galaxien (&quot;NGC3198&quot; oder &quot;NGC 3198&quot;), oder alle
  --rotmod DATEI              eine eigene Datei im SPARC-Format (Rad Vobs errV Vgas Vdisk Vbul SBdisk SBbul)
  --halo %1   Halo-Profil (Vorgabe: isothermal)
  --upsilon-disk X            Masse-Leuchtkraft-Verhältnis der Scheibe, 0.1 .. 1.5 (Vorgabe: 0.5)
  --upsilon-bulge X           dasselbe für den Bulge, 0.1 .. 1.5 (Vorgabe: 0.7)
  --halo-density X            Dichte des Halos in Sonnenmassen/pc³, 1e-5 .. 10 (Vorgabe: 0.01)
  --halo-scale X              Skalenradius des Halos in kpc, 0.1 .. 300 (Vorgabe: 5)
  --einasto-alpha X           Formparameter des Einasto-Profils, 0.05 .. 1 (Vorgabe: 0.17)
  --interpolation simple|rar  Interpolationsfunktion von MOND (Vorgabe: rar)
  --a0 X                      Beschleunigungsskala von MOND in m/s², 2e-11 .. 5e-10 (Vorgabe: 1.2e-10)
  --best-fit                  Dunkle Materie anpassen: Υ und Halo
  --mond-fit                  MOND anpassen: Υ (die MOND-Kurve zeigt dann diese Anpassung)
  --json DATEI|-              Messpunkte, Kurven an den Messradien, Parameter und Anpassungen
  --csv DATEI|-               Kurven an den Messradien; mit --sparc all eine Zeile je Galaxie
  --png DATEI                 die Rotationskurve als Bild, wie im Fenster &quot;SPARC-Galaxien&quot;
  --mond                      die MOND-Kurve im Bild zeigen (mit --mond-fit immer)
  --decimal-separator SEP     Dezimaltrennzeichen der CSV-Datei und der Zusammenfassung
</source>
        <translation>
Galaxies from mass-model files (SPARC: Lelli, McGaugh &amp; Schombert 2016, AJ 152, 157):
  --sparc NAME|all            one of the 175 SPARC galaxies (&quot;NGC3198&quot; or &quot;NGC 3198&quot;), or all
  --rotmod FILE               a file of your own in SPARC format (Rad Vobs errV Vgas Vdisk Vbul SBdisk SBbul)
  --halo %1   halo profile (default: isothermal)
  --upsilon-disk X            mass-to-light ratio of the disk, 0.1 .. 1.5 (default: 0.5)
  --upsilon-bulge X           the same for the bulge, 0.1 .. 1.5 (default: 0.7)
  --halo-density X            density of the halo in solar masses/pc³, 1e-5 .. 10 (default: 0.01)
  --halo-scale X              scale radius of the halo in kpc, 0.1 .. 300 (default: 5)
  --einasto-alpha X           shape parameter of the Einasto profile, 0.05 .. 1 (default: 0.17)
  --interpolation simple|rar  interpolation function of MOND (default: rar)
  --a0 X                      acceleration scale of MOND in m/s², 2e-11 .. 5e-10 (default: 1.2e-10)
  --best-fit                  fit dark matter: Υ and halo
  --mond-fit                  fit MOND: Υ (the MOND curve then shows this fit)
  --json FILE|-               data points, curves at the observed radii, parameters and fits
  --csv FILE|-                curves at the observed radii; with --sparc all one row per galaxy
  --png FILE                  the rotation curve as an image, as in the window &quot;SPARC galaxies&quot;
  --mond                      show the MOND curve in the image (always with --mond-fit)
  --decimal-separator SEP     decimal separator of the CSV file and of the summary
</translation>
    </message>
    <message>
        <source>  eigene Scheibe: Σ0 %1 kg/m², aD %2 kpc</source>
        <translation>  own disk: Σ0 %1 kg/m², aD %2 kpc</translation>
    </message>
    <message>
        <source>unbekannte Interpolationsfunktion &quot;%1&quot;; möglich: %2</source>
        <translation>unknown interpolation function &quot;%1&quot;; possible: %2</translation>
    </message>
    <message>
        <source>unbekannte Galaxie &quot;%1&quot;; möglich: %2</source>
        <translation>unknown galaxy &quot;%1&quot;; possible: %2</translation>
    </message>
    <message>
        <source>%1 schreibt %2, aber &quot;%3&quot; verlangt %4; bitte die Endung des Formats wählen</source>
        <translation>%1 writes %2, but &quot;%3&quot; asks for %4; please choose the format&apos;s extension</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; liegt nicht in %3 .. %4 %5 (den Stellungen von ScrollBar%6)</source>
        <translation>%1 &quot;%2&quot; is not within %3 .. %4 %5 (the positions of ScrollBar%6)</translation>
    </message>
    <message>
        <source>%1 %2 %3: ScrollBar%4 auf der nächsten Stellung %5, %6 %3</source>
        <translation>%1 %2 %3: ScrollBar%4 at the nearest position %5, %6 %3</translation>
    </message>
    <message>
        <source>unbekannter Hintergrund &quot;%1&quot;; möglich: designed, white</source>
        <translation>unknown background &quot;%1&quot;; possible: designed, white</translation>
    </message>
    <message>
        <source>
Für Arbeitsblätter, Bilder und Einstellungen:
  --sigma0 X                  Anfangsflächendichte in kg/m² (setzt ScrollBar1 auf die nächste Stellung)
  --disk-scale X              Skalenlänge der Scheibe in kpc (ScrollBar2)
  --halo-density X            Anfangsdichte des Halos in kg/m³ (ScrollBar3)
  --halo-scale X              Skalenlänge des Halos in kpc (ScrollBar4)
  --observed                  --csv und --json: die Messpunkte (Radius, Geschwindigkeit, Fehler)
                              mit den Kurven des Modells an ihren Radien
  --svg DATEI                 das Diagramm als Vektorgrafik (SVG)
  --pdf DATEI                 das Diagramm als PDF
  --legend                    die Bilder mit einer Legende unter dem Diagramm
  --background designed|white Hintergrund des Diagramms (Vorgabe: designed, grau)
  --setting DATEI             die Einstellung aus einer gespeicherten Datei (Strg+S im Fenster)
Zahlen nehmen einen Punkt oder das Dezimalzeichen der Spracheinstellung (0,5).
Ein Bildname, dessen Endung ein anderes Format verlangt (.jpg), wird abgelehnt.
</source>
        <translation>
For worksheets, pictures and settings:
  --sigma0 X                  central surface density in kg/m² (sets ScrollBar1 to the nearest position)
  --disk-scale X              scale length of the disk in kpc (ScrollBar2)
  --halo-density X            central density of the halo in kg/m³ (ScrollBar3)
  --halo-scale X              scale length of the halo in kpc (ScrollBar4)
  --observed                  --csv and --json: the observed points (radius, velocity, error)
                              with the model&apos;s curves at their radii
  --svg FILE                  the chart as a vector picture (SVG)
  --pdf FILE                  the chart as PDF
  --legend                    the pictures with a legend below the chart
  --background designed|white background of the chart (default: designed, grey)
  --setting FILE              the setting from a saved file (Ctrl+S in the window)
Numbers take a point or the decimal mark of the locale (0,5).
A picture name whose extension asks for another format (.jpg) is refused.
</translation>
    </message>
    <message>
        <source>--setting: %1</source>
        <translation>--setting: %1</translation>
    </message>
    <message>
        <source>--setting nimmt die ganze Einstellung aus der Datei; %1 geht nicht dazu</source>
        <translation>--setting takes the whole setting from the file; %1 cannot go with it</translation>
    </message>
</context>
<context>
    <name>GalaxyCollage</name>
    <message>
        <source>  ·  Neigung, Lage und Größe wie am Himmel</source>
        <translation>  ·  inclination, orientation and size as on the sky</translation>
    </message>
    <message>
        <source>%1 Bogenminuten</source>
        <translation>%1 arcminutes</translation>
    </message>
    <message>
        <source>30,5 Millionen Lichtjahre</source>
        <translation>30.5 million light-years</translation>
    </message>
    <message>
        <source>19,4 Millionen Lichtjahre</source>
        <translation>19.4 million light-years</translation>
    </message>
    <message>
        <source>10,6 Millionen Lichtjahre</source>
        <translation>10.6 million light-years</translation>
    </message>
    <message>
        <source>20,9 Millionen Lichtjahre</source>
        <translation>20.9 million light-years</translation>
    </message>
    <message>
        <source>Computergrafik, keine Fotografie</source>
        <translation>Computer graphics, not a photograph</translation>
    </message>
</context>
<context>
    <name>HaloProfiles</name>
    <message>
        <source>Pseudo-isotherme Kugel</source>
        <translation>Pseudo-isothermal sphere</translation>
    </message>
    <message>
        <source>NFW-Profil</source>
        <translation>NFW profile</translation>
    </message>
    <message>
        <source>Burkert-Profil</source>
        <translation>Burkert profile</translation>
    </message>
    <message>
        <source>Einasto-Profil</source>
        <translation>Einasto profile</translation>
    </message>
    <message>
        <source>kein Halo</source>
        <translation>no halo</translation>
    </message>
</context>
<context>
    <name>Interpolations</name>
    <message>
        <source>einfache Funktion</source>
        <translation>simple function</translation>
    </message>
    <message>
        <source>RAR-Funktion</source>
        <translation>RAR function</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>unbekannte Sprache &quot;%1&quot; für --lang (de oder en)</source>
        <translation>unknown language &quot;%1&quot; for --lang (de or en)</translation>
    </message>
</context>
<context>
    <name>ParameterControl</name>
    <message>
        <source>„%1“ ist keine Zahl. Erlaubt sind Zahlen von %2 bis %3.</source>
        <translation>“%1” is not a number. Numbers from %2 to %3 are allowed.</translation>
    </message>
    <message>
        <source>„%1“ ist mehrdeutig: „%4“ kann hier Tausender trennen. Als Dezimalzeichen bitte „%5“ schreiben. Erlaubt sind Zahlen von %2 bis %3.</source>
        <translation>“%1” is ambiguous: “%4” may separate thousands here. Please write “%5” as the decimal mark. Numbers from %2 to %3 are allowed.</translation>
    </message>
    <message>
        <source>%1 liegt außerhalb des erlaubten Bereichs von %2 bis %3.</source>
        <translation>%1 lies outside the allowed range from %2 to %3.</translation>
    </message>
</context>
<context>
    <name>PrintAction</name>
    <message>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Einstellungen (*.json)</source>
        <translation>Settings (*.json)</translation>
    </message>
</context>
<context>
    <name>ReadOut</name>
    <message>
        <source>Scheibe</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>MOND</source>
        <translation>MOND</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1 Mrd. Sonnenmassen</source>
        <translation>%1 billion solar masses</translation>
    </message>
    <message>
        <source>&lt;div&gt;Messpunkt bei %1 kpc: &lt;b&gt;%2 km/s&lt;/b&gt;&lt;/div&gt;</source>
        <translation>&lt;div&gt;Data point at %1 kpc: &lt;b&gt;%2 km/s&lt;/b&gt;&lt;/div&gt;</translation>
    </message>
</context>
<context>
    <name>ResidualStrip</name>
    <message>
        <source>Abweichung der Messpunkte in Fehlerbalken:  (gemessen − Modell) / Fehler</source>
        <translation>Deviation of the data points in error bars:  (observed − model) / error</translation>
    </message>
    <message>
        <source>MOND</source>
        <translation>MOND</translation>
    </message>
    <message>
        <source>Gesamtkurve</source>
        <translation>Total curve</translation>
    </message>
</context>
<context>
    <name>RotationCurveView</name>
    <message>
        <source>Radius R (kpc)</source>
        <translation>Radius R (kpc)</translation>
    </message>
    <message>
        <source>Rotationsgeschwindigkeit (km/s)</source>
        <translation>Rotation velocity (km/s)</translation>
    </message>
    <message>
        <source>Messpunkte</source>
        <translation>Data points</translation>
    </message>
</context>
<context>
    <name>ScreenTexts</name>
    <message>
        <source>Flache Rotationskurven</source>
        <translation>Flat rotation curves</translation>
    </message>
    <message>
        <source>Sterne und Gas einer Spiralgalaxie umkreisen ihr Zentrum. Ihre Bahngeschwindigkeit {v}({r}) im Abstand {r} vom Zentrum heißt &lt;b&gt;Rotationskurve&lt;/b&gt;. Gemessen wird sie über die Dopplerverschiebung von Spektrallinien, weit außen vor allem der 21-cm-Linie des neutralen Wasserstoffs.</source>
        <translation>The stars and gas of a spiral galaxy orbit its centre. Their orbital velocity {v}({r}) at the distance {r} from the centre is called the &lt;b&gt;rotation curve&lt;/b&gt;. It is measured from the Doppler shift of spectral lines, far out above all the 21 cm line of neutral hydrogen.</translation>
    </message>
    <message>
        <source>Steckte die Masse im Wesentlichen in der sichtbaren Materie, so müsste die Geschwindigkeit jenseits der leuchtenden Scheibe abnehmen wie die der Planeten um die Sonne (&lt;b&gt;Kepler-Rotation&lt;/b&gt;, {M} die eingeschlossene Masse):</source>
        <translation>If the mass were essentially the visible matter, the velocity beyond the luminous disk would have to fall off like that of the planets around the Sun (&lt;b&gt;Keplerian rotation&lt;/b&gt;, {M} the enclosed mass):</translation>
    </message>
    <message>
        <source>Die Geschwindigkeit sänke also wie 1/√{r}. Die gemessenen Rotationskurven fallen aber nicht ab: Sie bleiben bis weit über den sichtbaren Rand hinaus &lt;b&gt;flach&lt;/b&gt;.</source>
        <translation>The velocity would thus decline as 1/√{r}. The measured rotation curves do not decline, however: they stay &lt;b&gt;flat&lt;/b&gt; far beyond the visible edge.</translation>
    </message>
    <message>
        <source>Dunkle Materie</source>
        <translation>Dark matter</translation>
    </message>
    <message>
        <source>Die übliche Erklärung: Jede Galaxie steckt in einem ausgedehnten, nahezu kugelförmigen &lt;b&gt;Halo aus Dunkler Materie&lt;/b&gt;, die kein Licht aussendet und sich nur durch ihre Schwerkraft bemerkbar macht. Seine Masse wächst nach außen weiter an und hält die Geschwindigkeit hoch. Woraus Dunkle Materie besteht, ist noch ungeklärt.</source>
        <translation>The usual explanation: every galaxy is embedded in an extended, nearly spherical &lt;b&gt;halo of dark matter&lt;/b&gt;, which emits no light and reveals itself only through its gravity. Its mass keeps growing outwards and keeps the velocity high. What dark matter consists of is still unknown.</translation>
    </message>
    <message>
        <source>Das Modell</source>
        <translation>The model</translation>
    </message>
    <message>
        <source>Das Programm setzt eine Galaxie aus zwei Teilen zusammen:</source>
        <translation>The program builds a galaxy from two parts:</translation>
    </message>
    <message>
        <source>{S0} ist die zentrale Flächendichte, {aD} die &lt;b&gt;Skalenlänge&lt;/b&gt;: Bei {r}&amp;nbsp;=&amp;nbsp;{aD} ist die Dichte auf 1/{e} ≈ 37 % ihres Wertes in der Mitte gefallen. Die ganze Scheibe hat die Masse {MDisk} = 2π&amp;#8201;{S0}&amp;#8201;{aD}&lt;sup&gt;2&lt;/sup&gt;.</source>
        <translation>{S0} is the central surface density, {aD} the &lt;b&gt;scale length&lt;/b&gt;: at {r}&amp;nbsp;=&amp;nbsp;{aD} the density has fallen to 1/{e} ≈ 37 % of its central value. The whole disk has the mass {MDisk} = 2π&amp;#8201;{S0}&amp;#8201;{aD}&lt;sup&gt;2&lt;/sup&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;2. Ein kugelsymmetrischer Halo&lt;/b&gt; enthält hauptsächlich Dunkle Materie; seine Dichte hängt nur von {r} ab (Formeln rechts).</source>
        <translation>&lt;b&gt;2. A spherically symmetric halo&lt;/b&gt; holds mainly dark matter; its density depends on {r} alone (formulas on the right).</translation>
    </message>
    <message>
        <source>Rotationsgeschwindigkeit der Scheibe</source>
        <translation>Rotation velocity of the disk</translation>
    </message>
    <message>
        <source>mit&amp;nbsp; {y} = {r}&amp;#8202;/&amp;#8202;(2{aD})</source>
        <translation>with&amp;nbsp; {y} = {r}&amp;#8202;/&amp;#8202;(2{aD})</translation>
    </message>
    <message>
        <source>{I0}, {I1} sind modifizierte Besselfunktionen erster Art, {K0}, {K1} zweiter Art; {G}&amp;nbsp;=&amp;nbsp;6,674·10&lt;sup&gt;−11&lt;/sup&gt; m&lt;sup&gt;3&lt;/sup&gt;&amp;#8202;kg&lt;sup&gt;−1&lt;/sup&gt;&amp;#8202;s&lt;sup&gt;−2&lt;/sup&gt; ist die Gravitationskonstante. {vDisk} ist am größten bei {r}&amp;nbsp;≈&amp;nbsp;2,2&amp;#8201;{aD} und fällt danach langsam ab, weit außen wie bei Kepler.</source>
        <translation>{I0}, {I1} are modified Bessel functions of the first kind, {K0}, {K1} of the second kind; {G}&amp;nbsp;=&amp;nbsp;6.674·10&lt;sup&gt;−11&lt;/sup&gt; m&lt;sup&gt;3&lt;/sup&gt;&amp;#8202;kg&lt;sup&gt;−1&lt;/sup&gt;&amp;#8202;s&lt;sup&gt;−2&lt;/sup&gt; is the gravitational constant. {vDisk} peaks at {r}&amp;nbsp;≈&amp;nbsp;2.2&amp;#8201;{aD} and then declines slowly, far out as in Keplerian rotation.</translation>
    </message>
    <message>
        <source>Dichte und Masse des Halos</source>
        <translation>Density and mass of the halo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Isotherme Kugel&lt;/b&gt; (in der Literatur „pseudo-isotherme Kugel“) mit der zentralen Dichte {p0} und der Skalenlänge {aH}:</source>
        <translation>&lt;b&gt;Isothermal sphere&lt;/b&gt; (in the literature “pseudo-isothermal sphere”) with the central density {p0} and the scale length {aH}:</translation>
    </message>
    <message>
        <source>Weit außen, für {r} viel größer als {aH}, wächst die Masse proportional zu {r}: Die Rotationskurve wird flach.</source>
        <translation>Far out, for {r} much larger than {aH}, the mass grows in proportion to {r}: the rotation curve becomes flat.</translation>
    </message>
    <message>
        <source>&lt;b&gt;NFW-Profil&lt;/b&gt; nach Navarro, Frenk und White, mit der charakteristischen Dichte {p0H}:</source>
        <translation>&lt;b&gt;NFW profile&lt;/b&gt; after Navarro, Frenk and White, with the characteristic density {p0H}:</translation>
    </message>
    <message>
        <source>Hier wächst die Masse weit außen nur noch logarithmisch. {MHalo}({r}) ist jeweils die Masse innerhalb des Radius {r}.</source>
        <translation>Here the mass grows only logarithmically far out. In both, {MHalo}({r}) is the mass within the radius {r}.</translation>
    </message>
    <message>
        <source>Die gesamte Rotationskurve</source>
        <translation>The total rotation curve</translation>
    </message>
    <message>
        <source>Für eine kugelsymmetrische Masse gilt wie bei Kepler</source>
        <translation>For a spherically symmetric mass, as with Kepler,</translation>
    </message>
    <message>
        <source>Stellen Sie die vier Größen {S0}, {aD}, {p0} und {aH} so ein, dass {vges} durch die Messpunkte verläuft.</source>
        <translation>Set the four quantities {S0}, {aD}, {p0} and {aH} so that {vtot} passes through the data points.</translation>
    </message>
    <message>
        <source>Eine andere Erklärung</source>
        <translation>Another explanation</translation>
    </message>
    <message>
        <source>Mordehai Milgrom schlug 1983 vor, die flachen Rotationskurven ohne Dunkle Materie zu erklären: Nicht Masse fehlt, sondern das Gravitationsgesetz Newtons gilt nicht mehr, wenn die Beschleunigung sehr klein wird. Unterhalb von etwa {a0}&amp;nbsp;=&amp;nbsp;1,2·10&lt;sup&gt;−10&lt;/sup&gt;&amp;nbsp;m/s², einem Hundertmilliardstel der Fallbeschleunigung auf der Erde, zieht die sichtbare Materie stärker als nach Newton: &lt;b&gt;Modifizierte Newtonsche Dynamik (MOND)&lt;/b&gt;. Aus der Beschleunigung {gN}&amp;nbsp;=&amp;nbsp;{v}&lt;sub&gt;N&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;/{r}, die Scheibe und Gas nach Newton hätten, wird</source>
        <translation>In 1983 Mordehai Milgrom proposed explaining the flat rotation curves without dark matter: it is not mass that is missing, but Newton&apos;s law of gravity that no longer holds when the acceleration becomes very small. Below about {a0}&amp;nbsp;=&amp;nbsp;1.2·10&lt;sup&gt;−10&lt;/sup&gt;&amp;nbsp;m/s², a hundred-billionth of the gravitational acceleration on Earth, the visible matter pulls harder than Newton says: &lt;b&gt;Modified Newtonian Dynamics (MOND)&lt;/b&gt;. The acceleration {gN}&amp;nbsp;=&amp;nbsp;{v}&lt;sub&gt;N&lt;/sub&gt;&lt;sup&gt;2&lt;/sup&gt;/{r} that disk and gas would have under Newton becomes</translation>
    </message>
    <message>
        <source>Bei großen Beschleunigungen ist ν&amp;nbsp;≈&amp;nbsp;1 (Newton), bei kleinen wird {g}&amp;nbsp;=&amp;nbsp;√({gN}&amp;#8201;{a0}). Das Programm nimmt diese „einfache“ Übergangsfunktion ν (Famaey und Binney 2005).</source>
        <translation>At large accelerations ν&amp;nbsp;≈&amp;nbsp;1 (Newton); at small ones {g}&amp;nbsp;=&amp;nbsp;√({gN}&amp;#8201;{a0}). The program uses this “simple” interpolating function ν (Famaey and Binney 2005).</translation>
    </message>
    <message>
        <source>Was MOND vorhersagt</source>
        <translation>What MOND predicts</translation>
    </message>
    <message>
        <source>Weit außen, wo fast die ganze sichtbare (baryonische) Masse {Mb} innen liegt, folgt</source>
        <translation>Far out, where nearly all the visible (baryonic) mass {Mb} lies inside, it follows that</translation>
    </message>
    <message>
        <source>Die Rotationskurve wird flach, und ihre Höhe hängt allein von der Masse der Sterne und des Gases ab: die &lt;b&gt;baryonische Tully-Fisher-Relation&lt;/b&gt;, die die Messungen über fünf Zehnerpotenzen der Masse zeigen (McGaugh u. a. 2000). Allgemeiner folgt in jedem Radius die gemessene Beschleunigung allein aus der der sichtbaren Materie: die &lt;b&gt;radiale Beschleunigungsrelation&lt;/b&gt;, gefunden in 153 Galaxien der SPARC-Datenbank (McGaugh, Lelli und Schombert 2016). MOND hat sie vorhergesagt; mit Dunkler Materie muss sie aus der Entstehung der Galaxien folgen.</source>
        <translation>The rotation curve becomes flat, and its height depends on the mass of the stars and gas alone: the &lt;b&gt;baryonic Tully-Fisher relation&lt;/b&gt;, which the observations show over five orders of magnitude in mass (McGaugh et al. 2000). More generally, at every radius the observed acceleration follows from that of the visible matter alone: the &lt;b&gt;radial acceleration relation&lt;/b&gt;, found in 153 galaxies of the SPARC database (McGaugh, Lelli and Schombert 2016). MOND predicted it; with dark matter it has to emerge from the way galaxies form.</translation>
    </message>
    <message>
        <source>Wo MOND Schwierigkeiten hat</source>
        <translation>Where MOND struggles</translation>
    </message>
    <message>
        <source>&lt;b&gt;Galaxienhaufen:&lt;/b&gt; Auch mit MOND fehlt dort noch etwa das Doppelte der sichtbaren Masse (Sanders 2003).</source>
        <translation>&lt;b&gt;Galaxy clusters:&lt;/b&gt; even with MOND, about twice the visible mass is still missing there (Sanders 2003).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Der Bullet-Cluster&lt;/b&gt;, zwei Haufen, die einander durchquert haben: Der Gravitationslinseneffekt zeigt die meiste Masse bei den Galaxien, nicht beim heißen Gas, das den größten Teil der sichtbaren Masse ausmacht und beim Zusammenstoß gebremst wurde (Clowe u. a. 2006).</source>
        <translation>&lt;b&gt;The Bullet Cluster&lt;/b&gt;, two clusters that have passed through each other: gravitational lensing shows most of the mass with the galaxies, not with the hot gas, which makes up most of the visible mass and was slowed down in the collision (Clowe et al. 2006).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Die kosmische Hintergrundstrahlung:&lt;/b&gt; Die Höhen ihrer akustischen Maxima verlangen gut fünfmal so viel Materie, die nicht mit Licht wechselwirkt, wie gewöhnliche (Planck 2018).</source>
        <translation>&lt;b&gt;The cosmic microwave background:&lt;/b&gt; the heights of its acoustic peaks require over five times as much matter that does not interact with light as ordinary matter (Planck 2018).</translation>
    </message>
    <message>
        <source>Ein fairer Vergleich</source>
        <translation>A fair comparison</translation>
    </message>
    <message>
        <source>Die Scheiben der Beispiele sind für ein Modell mit Halo gewählt; mit ihnen muss MOND verlieren. Fair wird der Vergleich erst, wenn MOND dieselbe sichtbare Materie bekommt, Sterne &lt;i&gt;und&lt;/i&gt; Gas: Das Gas (neutraler Wasserstoff HI und Helium) reicht weit über die Sternscheibe hinaus und trägt außen viel zur Masse bei („Gas (HI)“). MOND muss seine Scheibe selbst anpassen dürfen („MOND anpassen“), wie „Beste Anpassung“ Scheibe und Halo anpasst. Und verglichen wird χ²/(N − k): MOND hat k&amp;nbsp;=&amp;nbsp;2 freie Parameter, das Modell mit Halo k&amp;nbsp;=&amp;nbsp;4.</source>
        <translation>The disks of the examples were chosen for a model with a halo; with them MOND must lose. The comparison becomes fair only when MOND gets the same visible matter, stars &lt;i&gt;and&lt;/i&gt; gas: the gas (neutral hydrogen HI and helium) reaches far beyond the stellar disk and contributes much of the mass out there (“Gas (HI)”). MOND must be allowed to fit its own disk (“Fit MOND”), just as “Best fit” fits disk and halo. And what is compared is χ²/(N − k): MOND has k&amp;nbsp;=&amp;nbsp;2 free parameters, the model with a halo k&amp;nbsp;=&amp;nbsp;4.</translation>
    </message>
    <message>
        <source>Literatur</source>
        <translation>References</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-size:13px;&quot;&gt;M. Milgrom (1983), ApJ 270, 365 · B. Famaey, J. Binney (2005), MNRAS 363, 603 · S. S. McGaugh, J. M. Schombert, G. D. Bothun, W. J. G. de Blok (2000), ApJ 533, L99 · S. S. McGaugh, F. Lelli, J. M. Schombert (2016), Phys. Rev. Lett. 117, 201101 · R. H. Sanders (2003), MNRAS 342, 901 · D. Clowe u. a. (2006), ApJ 648, L109 · Planck Collaboration (2020), A&amp;amp;A 641, A6 · Gas: F. Lelli, S. S. McGaugh, J. M. Schombert (2016), AJ 152, 157&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-size:13px;&quot;&gt;M. Milgrom (1983), ApJ 270, 365 · B. Famaey, J. Binney (2005), MNRAS 363, 603 · S. S. McGaugh, J. M. Schombert, G. D. Bothun, W. J. G. de Blok (2000), ApJ 533, L99 · S. S. McGaugh, F. Lelli, J. M. Schombert (2016), Phys. Rev. Lett. 117, 201101 · R. H. Sanders (2003), MNRAS 342, 901 · D. Clowe et al. (2006), ApJ 648, L109 · Planck Collaboration (2020), A&amp;amp;A 641, A6 · Gas: F. Lelli, S. S. McGaugh, J. M. Schombert (2016), AJ 152, 157&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Entfernung (Mpc)</source>
        <translation>Distance (Mpc)</translation>
    </message>
    <message>
        <source>Skalenlänge der Scheibe &lt;i&gt;R&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt; (kpc)</source>
        <translation>Disk scale length &lt;i&gt;R&lt;/i&gt;&lt;sub&gt;D&lt;/sub&gt; (kpc)</translation>
    </message>
    <message>
        <source>Flächenmassendichte {S0} ({Msun}/kpc&lt;sup&gt;2&lt;/sup&gt;)</source>
        <translation>Surface mass density {S0} ({Msun}/kpc&lt;sup&gt;2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Skalenlänge des Halos &lt;i&gt;r&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt; (kpc)</source>
        <translation>Halo scale length &lt;i&gt;r&lt;/i&gt;&lt;sub&gt;c&lt;/sub&gt; (kpc)</translation>
    </message>
    <message>
        <source>Massendichte des Halos {p0} ({Msun}/kpc&lt;sup&gt;3&lt;/sup&gt;)</source>
        <translation>Halo mass density {p0} ({Msun}/kpc&lt;sup&gt;3&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>,</source>
        <comment>decimal mark in the texts</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Rotationskurven von Galaxien</source>
        <translation>Rotation curves of galaxies</translation>
    </message>
    <message>
        <source>MOND: Modifizierte Newtonsche Dynamik</source>
        <translation>MOND: Modified Newtonian Dynamics</translation>
    </message>
    <message>
        <source>Die Messpunkte der Rotationsgeschwindigkeiten stammen aus einer Veröffentlichung aus dem Jahr 2023, die Rotationskurven von Galaxien mit verschiedenen Modellen untersucht. Sie hat die Werte Radiobeobachtungen aus dem Jahr 1987 entnommen: Messungen bei 21 cm Wellenlänge, der Linie des neutralen Wasserstoffs, mit einem Apertursynthese-Teleskop von 15 Bogensekunden Auflösung.</source>
        <translation>The data points of the rotation velocities come from a publication of 2023 that examines the rotation curves of galaxies with several models. It took the values from radio observations of 1987: measurements at 21 cm wavelength, the line of neutral hydrogen, with an aperture synthesis telescope of 15 arcseconds resolution.</translation>
    </message>
    <message>
        <source>K. G. Begeman (1987): &lt;i&gt;HI rotation curves of spiral galaxies.&lt;/i&gt; Dissertation, Rijksuniversiteit Groningen.</source>
        <translation>K. G. Begeman (1987): &lt;i&gt;HI rotation curves of spiral galaxies.&lt;/i&gt; PhD thesis, Rijksuniversiteit Groningen.</translation>
    </message>
    <message>
        <source>K. G. Begeman, A. H. Broeils, R. H. Sanders (1991): &lt;i&gt;Extended rotation curves of spiral galaxies: dark haloes and modified dynamics.&lt;/i&gt; Monthly Notices of the Royal Astronomical Society 249, 523–537.</source>
        <translation>K. G. Begeman, A. H. Broeils, R. H. Sanders (1991): &lt;i&gt;Extended rotation curves of spiral galaxies: dark haloes and modified dynamics.&lt;/i&gt; Monthly Notices of the Royal Astronomical Society 249, 523–537.</translation>
    </message>
    <message>
        <source>Parameter von NGC 2403, NGC 3198, NGC 6503 und NGC 2903</source>
        <translation>Parameters of NGC 2403, NGC 3198, NGC 6503 and NGC 2903</translation>
    </message>
    <message>
        <source>Die Werte des Halos gelten für die isotherme Kugel.</source>
        <translation>The halo values are those of the isothermal sphere.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-size:14px;&quot;&gt;{Msun}: Sonnenmasse, 1,989·10&lt;sup&gt;30&lt;/sup&gt; kg. 1 Mpc = 1000 kpc ≈ 3,26 Millionen Lichtjahre.&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-size:14px;&quot;&gt;{Msun}: solar mass, 1.989·10&lt;sup&gt;30&lt;/sup&gt; kg. 1 Mpc = 1000 kpc ≈ 3.26 million light-years.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Datenquelle</source>
        <translation>Data source</translation>
    </message>
    <message>
        <source>Rotationskurven · 2024</source>
        <translation>Rotation Curves · 2024</translation>
    </message>
    <message>
        <source>&lt;b&gt;1. Eine dünne Scheibe&lt;/b&gt; enthält die sichtbare Materie, Sterne und Gas, mit „Gas (HI)“ nur die Sterne. Ihre Flächendichte nimmt nach außen exponentiell ab:</source>
        <translation>&lt;b&gt;1. A thin disk&lt;/b&gt; holds the visible matter, stars and gas, with “Gas (HI)” the stars only. Its surface density declines exponentially outwards:</translation>
    </message>
    <message>
        <source>Für die flache Scheibe gilt diese einfache Formel nicht, daher die Besselfunktionen. Die Beiträge addieren sich quadratisch, mit „Gas (HI)“ das Gas mit Vorzeichen, da es auch nach außen ziehen kann:</source>
        <translation>For the flat disk this simple formula does not hold, hence the Bessel functions. The contributions add in quadrature, with “Gas (HI)” the gas with its sign, since it can also pull outwards:</translation>
    </message>
    <message>
        <source>{vges}&lt;sup&gt;2&lt;/sup&gt; = {vDisk}&lt;sup&gt;2&lt;/sup&gt; + {vGas}&amp;#8201;|{vGas}| + {vHalo}&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>{vtot}&lt;sup&gt;2&lt;/sup&gt; = {vDisk}&lt;sup&gt;2&lt;/sup&gt; + {vGas}&amp;#8201;|{vGas}| + {vHalo}&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>Rotationskurve</source>
        <translation>Rotation curve</translation>
    </message>
    <message>
        <source>die Geschwindigkeit {v}({r}), mit der Sterne und Gas im Abstand {r} um die Mitte der Galaxie kreisen; für eine Kugel der Masse {M}({r}) gilt {v}² = {G}&amp;#8201;{M}({r})/{r}.</source>
        <translation>the velocity {v}({r}) at which stars and gas circle the centre of the galaxy at the distance {r}; for a sphere of mass {M}({r}), {v}² = {G}&amp;#8201;{M}({r})/{r}.</translation>
    </message>
    <message>
        <source>Dunkle Materie, Halo</source>
        <translation>Dark matter, halo</translation>
    </message>
    <message>
        <source>Masse, die kein Licht aussendet und sich nur durch ihre Schwerkraft zeigt; im Modell eine Kugel um die Scheibe, der Halo.</source>
        <translation>mass that sends out no light and shows itself only by its gravity; in the model a sphere around the disk, the halo.</translation>
    </message>
    <message>
        <source>{S0} und {aD}</source>
        <translation>{S0} and {aD}</translation>
    </message>
    <message>
        <source>die Anfangsflächendichte der Scheibe in ihrer Mitte (kg/m²) und ihre Skalenlänge (kpc), in der die Flächendichte auf 1/{e} fällt.</source>
        <translation>the central surface density of the disk (kg/m²) and its scale length (kpc), over which the surface density falls to 1/{e}.</translation>
    </message>
    <message>
        <source>{p0} und {aH}</source>
        <translation>{p0} and {aH}</translation>
    </message>
    <message>
        <source>die Anfangsdichte des Halos (kg/m³) und seine Skalenlänge (kpc). Bei der isothermen Gaskugel ist {p0} die zentrale Dichte, beim NFW-Profil die charakteristische: bei {r}&amp;nbsp;=&amp;nbsp;{aH} ist die Dichte dort {p0}/4.</source>
        <translation>the central density of the halo (kg/m³) and its scale length (kpc). For the isothermal sphere {p0} is the density at the centre, for the NFW profile the characteristic density: at {r}&amp;nbsp;=&amp;nbsp;{aH} the density is {p0}/4.</translation>
    </message>
    <message>
        <source>Massenverteilung und Anteile</source>
        <translation>Mass distribution and shares</translation>
    </message>
    <message>
        <source>die Masse der ganzen Scheibe und die des Halos bis zum Radius der Galaxie, in Milliarden Sonnenmassen, und ihr Anteil an der Summe in Prozent.</source>
        <translation>the mass of the whole disk and that of the halo out to the radius of the galaxy, in billion solar masses, and each one&apos;s share of their sum in per cent.</translation>
    </message>
    <message>
        <source>kpc, {Msun}</source>
        <translation>kpc, {Msun}</translation>
    </message>
    <message>
        <source>ein Kiloparsec, 3,086·10&lt;sup&gt;19&lt;/sup&gt;&amp;nbsp;m (3260 Lichtjahre); eine Sonnenmasse, 1,989·10&lt;sup&gt;30&lt;/sup&gt;&amp;nbsp;kg.</source>
        <translation>a kiloparsec, 3.086·10&lt;sup&gt;19&lt;/sup&gt;&amp;nbsp;m (3260 light years); a solar mass, 1.989·10&lt;sup&gt;30&lt;/sup&gt;&amp;nbsp;kg.</translation>
    </message>
    <message>
        <source>Die SPARC-Galaxien</source>
        <translation>The SPARC galaxies</translation>
    </message>
    <message>
        <source>Υ</source>
        <translation>Υ</translation>
    </message>
    <message>
        <source>das Masse-Leuchtkraft-Verhältnis der Sterne, in Sonnenmassen je Sonnenleuchtkraft im nahen Infrarot (3,6&amp;nbsp;μm): Es macht aus dem Licht der Scheibe und des Bulges ihre Masse.</source>
        <translation>the mass-to-light ratio of the stars, in solar masses per solar luminosity in the near infrared (3.6&amp;nbsp;μm): it turns the light of the disk and the bulge into their mass.</translation>
    </message>
    <message>
        <source>&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;s&lt;/sub&gt;, &lt;i&gt;c&lt;/i&gt;&lt;sub&gt;200&lt;/sub&gt;</source>
        <translation>&lt;i&gt;r&lt;/i&gt;&lt;sub&gt;s&lt;/sub&gt;, &lt;i&gt;c&lt;/i&gt;&lt;sub&gt;200&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>der Skalenradius eines Halo-Profils und die Konzentration des NFW-Halos: der Radius, in dem seine mittlere Dichte das 200fache der kritischen Dichte des Universums ist, geteilt durch &lt;i&gt;r&lt;/i&gt;&lt;sub&gt;s&lt;/sub&gt;.</source>
        <translation>the scale radius of a halo profile, and the concentration of the NFW halo: the radius within which its mean density is 200 times the critical density of the universe, divided by &lt;i&gt;r&lt;/i&gt;&lt;sub&gt;s&lt;/sub&gt;.</translation>
    </message>
    <message>
        <source>Modell und Messung</source>
        <translation>Model and measurement</translation>
    </message>
    <message>
        <source>Messpunkt, Fehlerbalken σ</source>
        <translation>Data point, error bar σ</translation>
    </message>
    <message>
        <source>eine gemessene Geschwindigkeit und ihre Unsicherheit: Innerhalb von ±σ liegt der wahre Wert mit etwa zwei Dritteln Wahrscheinlichkeit.</source>
        <translation>a measured velocity and its uncertainty: the true value lies within ±σ with a probability of about two thirds.</translation>
    </message>
    <message>
        <source>Residuum</source>
        <translation>Residual</translation>
    </message>
    <message>
        <source>(&lt;i&gt;v&lt;/i&gt;&lt;sub&gt;gemessen&lt;/sub&gt; − &lt;i&gt;v&lt;/i&gt;&lt;sub&gt;Modell&lt;/sub&gt;)/σ: wie weit ein Messpunkt von der Kurve liegt, in Einheiten seines Fehlerbalkens.</source>
        <translation>(&lt;i&gt;v&lt;/i&gt;&lt;sub&gt;observed&lt;/sub&gt; − &lt;i&gt;v&lt;/i&gt;&lt;sub&gt;model&lt;/sub&gt;)/σ: how far a data point lies from the curve, in units of its error bar.</translation>
    </message>
    <message>
        <source>χ² und χ²/N</source>
        <translation>χ² and χ²/N</translation>
    </message>
    <message>
        <source>die Summe der Quadrate der Residuen über die N Messpunkte, und ihr Mittel. Um 1 läuft die Kurve im Rahmen der Messfehler durch die Punkte; viel größer: Sie verfehlt sie.</source>
        <translation>the sum of the squared residuals over the N data points, and its mean. Around 1 the curve runs through the points within their errors; much larger, it misses them.</translation>
    </message>
    <message>
        <source>N − k, χ²/(N − k)</source>
        <translation>N − k, χ²/(N − k)</translation>
    </message>
    <message>
        <source>die Zahl der Freiheitsgrade: N Messpunkte weniger die k Parameter, die eine Anpassung aus ihnen bestimmt hat (4 bei „Beste Anpassung“, 2 bei „MOND anpassen“). Mit mehr freien Parametern trifft jedes Modell besser; χ²/(N − k) rechnet das heraus.</source>
        <translation>the number of degrees of freedom: N data points less the k parameters a fit has determined from them (4 for “Best fit”, 2 for “Fit MOND”). With more free parameters any model fits better; χ²/(N − k) takes that out.</translation>
    </message>
    <message>
        <source>Am Rand des Reglers</source>
        <translation>At the end of the slider</translation>
    </message>
    <message>
        <source>Die Anpassung ist am Ende des Bereichs eines Reglers stehen geblieben; die beste Einstellung liegt vermutlich dahinter. Das Symbol nennt den Regler.</source>
        <translation>the fit stopped at the end of a slider&apos;s range; the best setting probably lies beyond it. The symbol names the slider.</translation>
    </message>
    <message>
        <source>MOND, {a0}</source>
        <translation>MOND, {a0}</translation>
    </message>
    <message>
        <source>Modifizierte Newtonsche Dynamik: Unterhalb der Beschleunigung {a0}&amp;nbsp;=&amp;nbsp;1,2·10&lt;sup&gt;−10&lt;/sup&gt;&amp;nbsp;m/s² wirkt die Schwerkraft der sichtbaren Materie stärker als nach Newton, ganz ohne Dunkle Materie.</source>
        <translation>Modified Newtonian Dynamics: below the acceleration {a0}&amp;nbsp;=&amp;nbsp;1.2·10&lt;sup&gt;−10&lt;/sup&gt;&amp;nbsp;m/s² the gravity of the visible matter acts more strongly than Newton&apos;s law says, with no dark matter at all.</translation>
    </message>
    <message>
        <source>Eigene Scheibe</source>
        <translation>Own disk</translation>
    </message>
    <message>
        <source>die Scheibe, die „MOND anpassen“ für MOND gefunden hat. Die Regler stellen weiter das Modell mit Dunkler Materie; so stehen beide Anpassungen nebeneinander.</source>
        <translation>the disk “Fit MOND” found for MOND. The sliders go on setting the model with dark matter, so both fits stand side by side.</translation>
    </message>
    <message>
        <source>SPARC</source>
        <translation>SPARC</translation>
    </message>
    <message>
        <source>Spitzer Photometry and Accurate Rotation Curves: 175 Galaxien mit Rotationskurven und den Beiträgen von Gas, Sternscheibe und Bulge (Lelli, McGaugh und Schombert 2016).</source>
        <translation>Spitzer Photometry and Accurate Rotation Curves: 175 galaxies with rotation curves and the contributions of gas, stellar disk and bulge (Lelli, McGaugh and Schombert 2016).</translation>
    </message>
    <message>
        <source>Begriffe</source>
        <translation>Terms</translation>
    </message>
</context>
<context>
    <name>SettingActions</name>
    <message>
        <source>Einstellung speichern …</source>
        <translation>Save setting …</translation>
    </message>
    <message>
        <source>Einstellung öffnen …</source>
        <translation>Open setting …</translation>
    </message>
    <message>
        <source>Einstellung speichern</source>
        <translation>Save setting</translation>
    </message>
    <message>
        <source>Einstellung öffnen</source>
        <translation>Open setting</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Setting</translation>
    </message>
</context>
<context>
    <name>SettingFile</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>erwartet %1</source>
        <translation>expected %1</translation>
    </message>
    <message>
        <source>true oder false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>einen Text in Anführungszeichen</source>
        <translation>a text in quotation marks</translation>
    </message>
    <message>
        <source>unbekannt &quot;%1&quot;; möglich: %2</source>
        <translation>unknown &quot;%1&quot;; possible: %2</translation>
    </message>
    <message>
        <source>eine Liste von vier ganzen Zahlen</source>
        <translation>a list of four integers</translation>
    </message>
    <message>
        <source>ScrollBar%1 auf %2 liegt nicht in %3 .. %4</source>
        <translation>ScrollBar%1 at %2 is not within %3 .. %4</translation>
    </message>
    <message>
        <source>ein Objekt {…} oder null</source>
        <translation>an object {…} or null</translation>
    </message>
    <message>
        <source>%1 findet für diese Galaxie %2, nicht %3</source>
        <translation>%1 finds %2 for this galaxy, not %3</translation>
    </message>
    <message>
        <source>das Gas dieser Galaxie fehlt: die SPARC-Dateien sind nicht da</source>
        <translation>the gas of this galaxy is missing: the SPARC files are not there</translation>
    </message>
    <message>
        <source>Beste Anpassung</source>
        <translation>Best fit</translation>
    </message>
    <message>
        <source>MOND anpassen</source>
        <translation>Fit MOND</translation>
    </message>
    <message>
        <source>kein gültiges JSON: %1 bei Zeichen %2</source>
        <translation>no valid JSON: %1 at character %2</translation>
    </message>
    <message>
        <source>keine Einstellung von Rotationskurven: &quot;format&quot; ist nicht &quot;%1&quot;</source>
        <translation>no setting of Rotationskurven: &quot;format&quot; is not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;version&quot; ist keine ganze Zahl ab 1</source>
        <translation>&quot;version&quot; is no integer from 1 up</translation>
    </message>
    <message>
        <source>Version %1 ist neuer als die, die dieses Programm liest (%2); ein neueres Programm kann sie öffnen</source>
        <translation>version %1 is newer than this program reads (%2); a newer program can open it</translation>
    </message>
    <message>
        <source>%1: erwartet ein Objekt {…}</source>
        <translation>%1: expected an object {…}</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lässt sich nicht lesen: %2</source>
        <translation>&quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist zu groß für eine Einstellung</source>
        <translation>&quot;%1&quot; is too large for a setting</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lässt sich nicht schreiben: %2</source>
        <translation>&quot;%1&quot; cannot be written: %2</translation>
    </message>
    <message>
        <source>eine Liste von Aufgaben {&quot;id&quot;: …, &quot;showed&quot;: {…}}</source>
        <translation>a list of tasks {&quot;id&quot;: …, &quot;showed&quot;: {…}}</translation>
    </message>
    <message>
        <source>eine Zahl</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>%1 liegt nicht in %2 .. %3</source>
        <translation>%1 is not within %2 .. %3</translation>
    </message>
    <message>
        <source>keine SPARC-Galaxie &quot;%1&quot;</source>
        <translation>no SPARC galaxy &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>SettingHistoryBase</name>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>SparcFitPanel</name>
    <message>
        <source>Anpassung an die Messpunkte</source>
        <translation>Fit to the data points</translation>
    </message>
    <message>
        <source>Einasto-α frei</source>
        <translation>Einasto α free</translation>
    </message>
    <message>
        <source>a₀ frei</source>
        <translation>a₀ free</translation>
    </message>
    <message>
        <source>Dunkle Materie anpassen</source>
        <translation>Fit dark matter</translation>
    </message>
    <message>
        <source>MOND anpassen</source>
        <translation>Fit MOND</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Anpassung läuft …</source>
        <translation>Fitting …</translation>
    </message>
    <message>
        <source>Anpassung abgebrochen; die Regler sind unverändert.</source>
        <translation>Fit cancelled; the sliders are unchanged.</translation>
    </message>
    <message>
        <source>Die Galaxie wurde gewechselt; die Anpassung ist verworfen.</source>
        <translation>The galaxy was changed; the fit is discarded.</translation>
    </message>
    <message>
        <source>MOND (%1) an %2 angepasst.</source>
        <translation>MOND (%1) fitted to %2.</translation>
    </message>
    <message>
        <source>%1 an %2 angepasst.</source>
        <translation>%1 fitted to %2.</translation>
    </message>
    <message>
        <source>  (am Rand des Reglers)</source>
        <translation>  (at the end of the slider)</translation>
    </message>
    <message>
        <source>  (Fehler nicht bestimmbar)</source>
        <translation>  (error not determined)</translation>
    </message>
    <message>
        <source>c200 erwartet (ΛCDM)</source>
        <translation>c200 expected (ΛCDM)</translation>
    </message>
    <message>
        <source>%1 und MOND (%2) an %3 angepasst.</source>
        <translation>%1 and MOND (%2) fitted to %3.</translation>
    </message>
    <message>
        <source>Dunkle Materie</source>
        <translation>Dark matter</translation>
    </message>
    <message>
        <source>  (fest)</source>
        <translation>  (fixed)</translation>
    </message>
    <message>
        <source>Die Regler stellen die Dunkle Materie ein; MOND behält seine Anpassung.</source>
        <translation>The sliders set the dark matter; MOND keeps its fit.</translation>
    </message>
</context>
<context>
    <name>SparcPlot</name>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Sternscheibe</source>
        <translation>Stellar disk</translation>
    </message>
    <message>
        <source>Bulge</source>
        <translation>Bulge</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>MOND</source>
        <translation>MOND</translation>
    </message>
</context>
<context>
    <name>SparcPlots</name>
    <message>
        <source>Diagramm speichern</source>
        <translation>Save plot</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png);;PDF-Dokument (*.pdf);;SVG-Vektorgrafik (*.svg)</source>
        <translation>PNG image (*.png);;PDF document (*.pdf);;SVG vector graphics (*.svg)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden.</source>
        <translation>The file “%1” could not be written.</translation>
    </message>
</context>
<context>
    <name>SparcWindow</name>
    <message>
        <source>Υ&lt;sub&gt;Scheibe&lt;/sub&gt;</source>
        <translation>Υ&lt;sub&gt;disk&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Υ_Scheibe</source>
        <translation>Υ_disk</translation>
    </message>
    <message>
        <source>Υ&lt;sub&gt;Bulge&lt;/sub&gt;</source>
        <translation>Υ&lt;sub&gt;bulge&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Υ_Bulge</source>
        <translation>Υ_bulge</translation>
    </message>
    <message>
        <source>Dichte ρ (M&lt;sub&gt;☉&lt;/sub&gt;/pc³)</source>
        <translation>Density ρ (M&lt;sub&gt;☉&lt;/sub&gt;/pc³)</translation>
    </message>
    <message>
        <source>ρ (M☉/pc³)</source>
        <translation>ρ (M☉/pc³)</translation>
    </message>
    <message>
        <source>Skalenradius r&lt;sub&gt;s&lt;/sub&gt; (kpc)</source>
        <translation>Scale radius r&lt;sub&gt;s&lt;/sub&gt; (kpc)</translation>
    </message>
    <message>
        <source>r_s (kpc)</source>
        <translation>r_s (kpc)</translation>
    </message>
    <message>
        <source>Einasto-α</source>
        <translation>Einasto α</translation>
    </message>
    <message>
        <source>α</source>
        <translation>α</translation>
    </message>
    <message>
        <source>a&lt;sub&gt;0&lt;/sub&gt; (10&lt;sup&gt;−10&lt;/sup&gt; m/s²)</source>
        <translation>a&lt;sub&gt;0&lt;/sub&gt; (10&lt;sup&gt;−10&lt;/sup&gt; m/s²)</translation>
    </message>
    <message>
        <source>a0 (10⁻¹⁰ m/s²)</source>
        <translation>a0 (10⁻¹⁰ m/s²)</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Die Daten&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;The data&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Die 175 Galaxien stammen aus der Datenbank &lt;b&gt;SPARC&lt;/b&gt; (Spitzer Photometry and Accurate
Rotation Curves): F. Lelli, S. S. McGaugh &amp;amp; J. M. Schombert 2016, &lt;i&gt;The Astronomical
Journal&lt;/i&gt; 152, 157. Zu jeder Galaxie gibt es die gemessene Rotationskurve und deren
Massenmodelle, Punkt für Punkt bei den gemessenen Radien.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The 175 galaxies come from the &lt;b&gt;SPARC&lt;/b&gt; database (Spitzer Photometry and Accurate
Rotation Curves): F. Lelli, S. S. McGaugh &amp;amp; J. M. Schombert 2016, &lt;i&gt;The Astronomical
Journal&lt;/i&gt; 152, 157. For each galaxy there is the measured rotation curve and its
mass models, point by point at the measured radii.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Messpunkte&lt;/b&gt;: die Rotationsgeschwindigkeit V&lt;sub&gt;obs&lt;/sub&gt; aus der 21-cm-Linie des
neutralen Wasserstoffs (bei einigen Galaxien innen aus Hα), mit ihrem Fehler.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Data points&lt;/b&gt;: the rotation velocity V&lt;sub&gt;obs&lt;/sub&gt; from the 21 cm line of
neutral hydrogen (in some galaxies from Hα in the inner parts), with its error.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Gas&lt;/b&gt;: die Geschwindigkeit, die das Gas allein hervorrufen würde: neutraler Wasserstoff
(HI) mit dem Helium-Anteil (Faktor 1,33).&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Gas&lt;/b&gt;: the velocity the gas alone would produce: neutral hydrogen
(HI) with its share of helium (factor 1.33).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Sternscheibe&lt;/b&gt; und &lt;b&gt;Bulge&lt;/b&gt;: aus dem Licht bei 3,6 µm (Spitzer-Weltraumteleskop),
berechnet für ein Masse-Leuchtkraft-Verhältnis Υ = 1 M&lt;sub&gt;☉&lt;/sub&gt;/L&lt;sub&gt;☉&lt;/sub&gt; und hier mit
Υ&lt;sub&gt;Scheibe&lt;/sub&gt; und Υ&lt;sub&gt;Bulge&lt;/sub&gt; skaliert; V² wächst mit Υ. Übliche Werte sind
0,5 und 0,7 (McGaugh &amp;amp; Schombert 2014).&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Stellar disk&lt;/b&gt; and &lt;b&gt;bulge&lt;/b&gt;: from the light at 3.6 µm (Spitzer Space Telescope),
computed for a mass-to-light ratio Υ = 1 M&lt;sub&gt;☉&lt;/sub&gt;/L&lt;sub&gt;☉&lt;/sub&gt; and scaled here by
Υ&lt;sub&gt;disk&lt;/sub&gt; and Υ&lt;sub&gt;bulge&lt;/sub&gt;; V² grows with Υ. Usual values are
0.5 and 0.7 (McGaugh &amp;amp; Schombert 2014).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;MOND&lt;/b&gt;: nur die sichtbare Materie (Gas, Scheibe, Bulge), mit der gewählten
Interpolationsfunktion und a&lt;sub&gt;0&lt;/sub&gt;.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;MOND&lt;/b&gt;: the visible matter only (gas, disk, bulge), with the chosen
interpolation function and a&lt;sub&gt;0&lt;/sub&gt;.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Die Entfernungen sind die der SPARC-Datenbank; die Galaxien des Unterrichtsfensters
können dort mit anderen Entfernungen stehen, so dass Radien und Massen etwas abweichen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The distances are those of the SPARC database; the galaxies of the classroom window
may have other distances there, so that radii and masses differ somewhat.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SPARC-Galaxien</source>
        <translation>SPARC galaxies</translation>
    </message>
    <message>
        <source>Suchen: Name, Entfernung, Punkte</source>
        <translation>Search: name, distance, points</translation>
    </message>
    <message>
        <source>Galaxie</source>
        <translation>Galaxy</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Speichern …</source>
        <translation>Save …</translation>
    </message>
    <message>
        <source>Rotationskurve</source>
        <translation>Rotation curve</translation>
    </message>
    <message>
        <source>Beschleunigungsrelation</source>
        <translation>Radial acceleration relation</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Sterne (Masse-Leuchtkraft bei 3,6 µm)</source>
        <translation>Stars (mass-to-light ratio at 3.6 µm)</translation>
    </message>
    <message>
        <source>Halo aus Dunkler Materie</source>
        <translation>Dark matter halo</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>MOND (nur sichtbare Materie)</source>
        <translation>MOND (visible matter only)</translation>
    </message>
    <message>
        <source>MOND-Kurve zeigen</source>
        <translation>Show MOND curve</translation>
    </message>
    <message>
        <source>Interpolation</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <source>
Messpunkt bei %1 kpc: %2 ± %3 km/s</source>
        <translation>
Data point at %1 kpc: %2 ± %3 km/s</translation>
    </message>
    <message>
        <source>Die SPARC-Galaxien können nicht gelesen werden: %1</source>
        <translation>The SPARC galaxies cannot be read: %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Halo&lt;/b&gt;: das gewählte Profil der Dunklen Materie mit Dichte und Skalenradius;
&lt;b&gt;Gesamt&lt;/b&gt;: V² = V&lt;sub&gt;Gas&lt;/sub&gt;² + V&lt;sub&gt;Scheibe&lt;/sub&gt;² + V&lt;sub&gt;Bulge&lt;/sub&gt;² + V&lt;sub&gt;Halo&lt;/sub&gt;².
Gas mit negativem V² (es zieht nach außen, weil seine Flächendichte zur Mitte hin
abnimmt: eine Senke in der Mitte, nicht unbedingt ein Loch) wird als negative
Geschwindigkeit gezeichnet.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Halo&lt;/b&gt;: the chosen dark matter profile with its density and scale radius;
&lt;b&gt;total&lt;/b&gt;: V² = V&lt;sub&gt;gas&lt;/sub&gt;² + V&lt;sub&gt;disk&lt;/sub&gt;² + V&lt;sub&gt;bulge&lt;/sub&gt;² + V&lt;sub&gt;halo&lt;/sub&gt;².
Gas with negative V² (it pulls outwards because its surface density falls towards the
centre: a central dip, not necessarily a hole) is drawn as a negative
velocity.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Eine Anpassung mit dem NFW-Profil nennt außerdem die Konzentration
c&lt;sub&gt;200&lt;/sub&gt; = r&lt;sub&gt;200&lt;/sub&gt;/r&lt;sub&gt;s&lt;/sub&gt;, V&lt;sub&gt;200&lt;/sub&gt; und M&lt;sub&gt;200&lt;/sub&gt;; in
r&lt;sub&gt;200&lt;/sub&gt; ist die mittlere Dichte 200-mal die kritische Dichte des Universums
(H&lt;sub&gt;0&lt;/sub&gt; = 73 km/s/Mpc, wie bei den SPARC-Entfernungen). Daneben steht, was
ΛCDM-Simulationen bei dieser Masse erwarten: die c–M-Relation von A. A. Dutton &amp;amp;
A. V. Macciò 2014, &lt;i&gt;Monthly Notices of the Royal Astronomical Society&lt;/i&gt; 441, 3359
(Planck-Kosmologie, z = 0), log&lt;sub&gt;10&lt;/sub&gt; c&lt;sub&gt;200&lt;/sub&gt; = 0,905 − 0,101 ·
log&lt;sub&gt;10&lt;/sub&gt;(M&lt;sub&gt;200&lt;/sub&gt; / 10&lt;sup&gt;12&lt;/sup&gt; h&lt;sup&gt;−1&lt;/sup&gt; M&lt;sub&gt;☉&lt;/sub&gt;) mit h = 0,73,
und ihre Streuung von 0,11 dex. Ihre Anpassung setzt Plancks h = 0,671 voraus; mit
h = 0,73 liegt das erwartete c&lt;sub&gt;200&lt;/sub&gt; um 0,85 % niedriger.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A fit with the NFW profile also gives the concentration
c&lt;sub&gt;200&lt;/sub&gt; = r&lt;sub&gt;200&lt;/sub&gt;/r&lt;sub&gt;s&lt;/sub&gt;, V&lt;sub&gt;200&lt;/sub&gt; and M&lt;sub&gt;200&lt;/sub&gt;; within
r&lt;sub&gt;200&lt;/sub&gt; the mean density is 200 times the critical density of the Universe
(H&lt;sub&gt;0&lt;/sub&gt; = 73 km/s/Mpc, as for the SPARC distances). Beside it is what
ΛCDM simulations expect at that mass: the c–M relation of A. A. Dutton &amp;amp;
A. V. Macciò 2014, &lt;i&gt;Monthly Notices of the Royal Astronomical Society&lt;/i&gt; 441, 3359
(Planck cosmology, z = 0), log&lt;sub&gt;10&lt;/sub&gt; c&lt;sub&gt;200&lt;/sub&gt; = 0.905 − 0.101 ·
log&lt;sub&gt;10&lt;/sub&gt;(M&lt;sub&gt;200&lt;/sub&gt; / 10&lt;sup&gt;12&lt;/sup&gt; h&lt;sup&gt;−1&lt;/sup&gt; M&lt;sub&gt;☉&lt;/sub&gt;) with h = 0.73,
and its scatter of 0.11 dex. Their fit assumes Planck&apos;s h = 0.671; with
h = 0.73 the expected c&lt;sub&gt;200&lt;/sub&gt; is 0.85 % lower.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Die Beschleunigungsrelation (zweites Blatt) folgt S. S. McGaugh, F. Lelli &amp;amp;
J. M. Schombert 2016, &lt;i&gt;Physical Review Letters&lt;/i&gt; 117, 201101. Sie zeigt 3389 der 3391
Messpunkte: bei den beiden innersten Punkten von UGC 1281 ist V&lt;sub&gt;bar&lt;/sub&gt;² bei
Υ&lt;sub&gt;Scheibe&lt;/sub&gt; = 0,5 negativ (das Gas zieht dort nach außen), und eine Beschleunigung
g&lt;sub&gt;bar&lt;/sub&gt; ≤ 0 hat auf den logarithmischen Achsen keinen Platz. McGaugh, Lelli &amp;amp;
Schombert nahmen nach Qualitätsschnitten 2693 Punkte von 153 Galaxien: ohne die Galaxien
der Güteklasse Q = 3 und die mit weniger als 30° Neigung, und ohne Punkte, deren
Geschwindigkeit ungenauer als 10 % ist. Nur den letzten Schnitt erlauben die Dateien; das
Kästchen unter dem Diagramm wendet ihn an.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The radial acceleration relation (second tab) follows S. S. McGaugh, F. Lelli &amp;amp;
J. M. Schombert 2016, &lt;i&gt;Physical Review Letters&lt;/i&gt; 117, 201101. It shows 3389 of the 3391
data points: at the two innermost points of UGC 1281, V&lt;sub&gt;bar&lt;/sub&gt;² is negative at
Υ&lt;sub&gt;disk&lt;/sub&gt; = 0.5 (the gas pulls outwards there), and an acceleration
g&lt;sub&gt;bar&lt;/sub&gt; ≤ 0 has no place on the logarithmic axes. McGaugh, Lelli &amp;amp;
Schombert kept 2693 points of 153 galaxies after quality cuts: without the galaxies
of quality flag Q = 3 and those inclined by less than 30°, and without points whose
velocity is less precise than 10 %. The files allow only the last cut; the
check box under the plot applies it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 Punkte von %2 Galaxien</source>
        <translation>%1 points of %2 galaxies</translation>
    </message>
    <message>
        <source>nur Fehler ≤ %1 %</source>
        <translation>error ≤ %1 % only</translation>
    </message>
    <message>
        <source>Nur Messpunkte, deren Fehler höchstens %1 % von V&lt;sub&gt;obs&lt;/sub&gt; ist: der Schnitt von McGaugh, Lelli &amp;amp; Schombert 2016, den die Dateien erlauben.</source>
        <translation>Only data points whose error is at most %1 % of V&lt;sub&gt;obs&lt;/sub&gt;: the cut of McGaugh, Lelli &amp;amp; Schombert 2016 that the files allow.</translation>
    </message>
    <message>
        <source>Grau: die Messpunkte bei Υ&lt;sub&gt;Scheibe&lt;/sub&gt; = %1, Υ&lt;sub&gt;Bulge&lt;/sub&gt; = %2 (ohne g&lt;sub&gt;bar&lt;/sub&gt; ≤ 0, siehe „Daten“); rot: die gewählte Galaxie bei ihren Υ. Die Beschleunigungsrelation g&lt;sub&gt;obs&lt;/sub&gt; = g&lt;sub&gt;bar&lt;/sub&gt; / (1 − e&lt;sup&gt;−√(g&lt;sub&gt;bar&lt;/sub&gt;/a&lt;sub&gt;0&lt;/sub&gt;)&lt;/sup&gt;) nach S. S. McGaugh, F. Lelli &amp;amp; J. M. Schombert 2016, Phys. Rev. Lett. 117, 201101, die nach Qualitätsschnitten 2693 Punkte von 153 Galaxien nahmen; die Dateien erlauben nur den Schnitt auf den Fehler von V&lt;sub&gt;obs&lt;/sub&gt;.</source>
        <translation>Grey: the data points at Υ&lt;sub&gt;disk&lt;/sub&gt; = %1, Υ&lt;sub&gt;bulge&lt;/sub&gt; = %2 (without g&lt;sub&gt;bar&lt;/sub&gt; ≤ 0, see “Data”); red: the chosen galaxy at its Υ. The radial acceleration relation g&lt;sub&gt;obs&lt;/sub&gt; = g&lt;sub&gt;bar&lt;/sub&gt; / (1 − e&lt;sup&gt;−√(g&lt;sub&gt;bar&lt;/sub&gt;/a&lt;sub&gt;0&lt;/sub&gt;)&lt;/sup&gt;) after S. S. McGaugh, F. Lelli &amp;amp; J. M. Schombert 2016, Phys. Rev. Lett. 117, 201101, who kept 2693 points of 153 galaxies after quality cuts; the files allow only the cut on the error of V&lt;sub&gt;obs&lt;/sub&gt;.</translation>
    </message>
    <message>
        <source>Keine Galaxie passt zu „%1“. Gesucht wird im Namen (Groß- und Kleinschreibung, Leerzeichen und führende Nullen zählen nicht), in der Entfernung und in der Zahl der Punkte.</source>
        <translation>No galaxy matches “%1”. The search looks at the name (upper and lower case, blanks and leading zeros do not count), the distance and the number of points.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Die Rotationskurve der Galaxie NGC3198</source>
        <translation>The rotation curve of the galaxy NGC 3198</translation>
    </message>
    <message>
        <source>Parameter der Galaxienscheibe</source>
        <translation>Parameters of the galactic disk</translation>
    </message>
    <message>
        <source>Anfangsflächendichte (kg/m²)</source>
        <translation>Central surface density (kg/m²)</translation>
    </message>
    <message>
        <source>Skalenlänge der Scheibe  (kpc)</source>
        <translation>Disk scale length  (kpc)</translation>
    </message>
    <message>
        <source>Parameter des Galaxienhalos </source>
        <translation>Parameters of the galactic halo </translation>
    </message>
    <message>
        <source>Dichtefunktion einer isothermen Gaskugel</source>
        <translation>Density profile of an isothermal sphere</translation>
    </message>
    <message>
        <source>Dichtefunktion nach  Navarro-Frenk-White</source>
        <translation>Navarro-Frenk-White density profile</translation>
    </message>
    <message>
        <source>Anfangsdichte des Halos  (kg/m³)</source>
        <translation>Central density of the halo  (kg/m³)</translation>
    </message>
    <message>
        <source>Skalenlänge des Halos  (kpc)</source>
        <translation>Halo scale length  (kpc)</translation>
    </message>
    <message>
        <source>Galaxie</source>
        <translation>Galaxy</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Kurvenanpassung</source>
        <translation>Curve fitting</translation>
    </message>
    <message>
        <source>Beispiel für Isotherme Gaskugel</source>
        <translation>Isothermal sphere example</translation>
    </message>
    <message>
        <source>Beispiel für NFW-Dichteprofil</source>
        <translation>NFW profile example</translation>
    </message>
    <message>
        <source>Auswahl: Kurven</source>
        <translation>Curves shown</translation>
    </message>
    <message>
        <source>Rotationsgeschwindigkeit</source>
        <translation>Rotation velocity</translation>
    </message>
    <message>
        <source> Halo / Disk</source>
        <translation> Halo / disk</translation>
    </message>
    <message>
        <source>Massen (kumulativ)</source>
        <translation>Masses (cumulative)</translation>
    </message>
    <message>
        <source>Massenverteilung</source>
        <translation>Mass distribution</translation>
    </message>
    <message>
        <source>in Milliarden Sonnenmassen</source>
        <translation>in billion solar masses</translation>
    </message>
    <message>
        <source>Scheibe </source>
        <translation>Disk </translation>
    </message>
    <message>
        <source>Dunkle Materie (bis 30 kpc)</source>
        <translation>Dark matter (within 30 kpc)</translation>
    </message>
    <message>
        <source>Anteile an der Gesamtmasse </source>
        <translation>Shares of the total mass </translation>
    </message>
    <message>
        <source>Scheibe</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Dunkle Materie</source>
        <translation>Dark matter</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Anpassungsgüte</source>
        <translation>Goodness of fit</translation>
    </message>
    <message>
        <source>Gas (HI)</source>
        <translation>Gas (HI)</translation>
    </message>
    <message>
        <source>SPARC-Galaxien …</source>
        <translation>SPARC galaxies …</translation>
    </message>
    <message>
        <source>Gesamtkurve mit Dunkler Materie:</source>
        <translation>Total curve with dark matter:</translation>
    </message>
    <message>
        <source>MOND (nur sichtbare Materie)</source>
        <translation>MOND (visible matter only)</translation>
    </message>
    <message>
        <source>Beste Anpassung</source>
        <translation>Best fit</translation>
    </message>
    <message>
        <source>MOND anpassen</source>
        <translation>Fit MOND</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>MOND →</source>
        <translation>MOND →</translation>
    </message>
    <message>
        <source>am Rand des Reglers: %1</source>
        <translation>at the end of the slider: %1</translation>
    </message>
    <message>
        <source>Diagramm kopieren</source>
        <translation>Copy chart</translation>
    </message>
    <message>
        <source>← Modell</source>
        <translation>← Model</translation>
    </message>
    <message>
        <source>%1 Mrd.</source>
        <translation>%1 billion</translation>
    </message>
    <message>
        <source>Die Gasdaten (SPARC-Dateien) wurden nicht gefunden in %1</source>
        <translation>The gas data (SPARC files) were not found in %1</translation>
    </message>
    <message>
        <source>Keine Gasdaten: %1</source>
        <translation>No gas data: %1</translation>
    </message>
    <message>
        <source>eigene Scheibe: Σ0 %1 kg/m², aD %2 kpc</source>
        <translation>own disk: Σ0 %1 kg/m², aD %2 kpc</translation>
    </message>
    <message>
        <source>Dicke der Scheibe:   d = %1 kpc</source>
        <translation>Disk thickness:   d = %1 kpc</translation>
    </message>
    <message>
        <source>Begriffe →</source>
        <translation>Terms →</translation>
    </message>
    <message>
        <source>%1: %2 Messpunkte mit Fehlerbalken, für eine Entfernung von %3 Mpc.</source>
        <translation>%1: %2 data points with error bars, for a distance of %3 Mpc.</translation>
    </message>
    <message>
        <source>Dunkle Materie (die Regler):</source>
        <translation>Dark matter (the sliders):</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Mrd. Sonnenmassen</source>
        <translation>billion solar masses</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Σ0, Anfangsflächendichte</source>
        <translation>Σ0, central surface density</translation>
    </message>
    <message>
        <source>aD, Skalenlänge der Scheibe</source>
        <translation>aD, disk scale length</translation>
    </message>
    <message>
        <source>ρ0, Anfangsdichte des Halos</source>
        <translation>ρ0, central density of the halo</translation>
    </message>
    <message>
        <source>aH, Skalenlänge des Halos</source>
        <translation>aH, halo scale length</translation>
    </message>
    <message>
        <source>Massen</source>
        <translation>Masses</translation>
    </message>
    <message>
        <source>Beamer-Ansicht</source>
        <translation>Projector view</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Aufgaben</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Aufgaben schließen</source>
        <translation>Close the tasks</translation>
    </message>
    <message>
        <source>Beginnen</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Zeigt das Fenster und die Galaxie, mit denen die Aufgabe beginnt; die Regler bleiben, wo sie sind, solange die Galaxie dieselbe ist.</source>
        <translation>Shows the window and the galaxy the task begins with; the sliders stay where they are as long as the galaxy is the same.</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Nächste Aufgabe →</source>
        <translation>Next task →</translation>
    </message>
    <message>
        <source>Aufgaben öffnen …</source>
        <translation>Open tasks …</translation>
    </message>
    <message>
        <source>Liest eine Aufgabendatei, etwa eine der Lehrkraft.</source>
        <translation>Reads a task file, such as the teacher&apos;s own.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Vergisst, welche Aufgaben erledigt sind.</source>
        <translation>Forgets which tasks are done.</translation>
    </message>
    <message>
        <source>%1 wurde nicht geöffnet: %2</source>
        <translation>%1 was not opened: %2</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden (%1).</source>
        <translation>The file cannot be read (%1).</translation>
    </message>
    <message>
        <source>Aufgaben öffnen</source>
        <translation>Open tasks</translation>
    </message>
    <message>
        <source>Aufgabendateien (*.tasks *.txt);;Alle Dateien (*)</source>
        <translation>Task files (*.tasks *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>The file is larger than %1 bytes.</translation>
    </message>
    <message>
        <source>Der Text ist nicht in UTF-8 geschrieben.</source>
        <translation>The text is not written in UTF-8.</translation>
    </message>
    <message>
        <source>Die erste Angabe muss „format = rotationskurven-tasks 1“ sein.</source>
        <translation>The first entry must be &quot;format = rotationskurven-tasks 1&quot;.</translation>
    </message>
    <message>
        <source>Die Datei ist für Version %1 der Aufgabendateien geschrieben; dieses Programm liest Version %2.</source>
        <translation>The file is written for version %1 of the task files; this program reads version %2.</translation>
    </message>
    <message>
        <source>Erwartet wird „[task name]“, „schlüssel = wert“ oder eine eingerückte Fortsetzung.</source>
        <translation>Expected &quot;[task name]&quot;, &quot;key = value&quot; or an indented continuation.</translation>
    </message>
    <message>
        <source>Unbekannte Angabe „%1“.</source>
        <translation>Unknown entry &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unbekannte Sprache „%1“.</source>
        <translation>Unknown language &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>„%1“ steht zweimal in derselben Aufgabe.</source>
        <translation>&quot;%1&quot; appears twice in the same task.</translation>
    </message>
    <message>
        <source>Der Name „%1“ darf nur Kleinbuchstaben, Ziffern, „-“ und „_“ enthalten.</source>
        <translation>The name &quot;%1&quot; may contain only lower-case letters, digits, &quot;-&quot; and &quot;_&quot;.</translation>
    </message>
    <message>
        <source>Die Aufgabe „%1“ gibt es schon.</source>
        <translation>There already is a task &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unbekanntes Fenster „%1“ (classroom oder sparc).</source>
        <translation>Unknown window &quot;%1&quot; (classroom or sparc).</translation>
    </message>
    <message>
        <source>Die Galaxie „%1“ gibt es in diesem Fenster nicht.</source>
        <translation>This window has no galaxy &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Der Aufgabe fehlt „%1“.</source>
        <translation>The task lacks &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>{%1} nennt keine Größe.</source>
        <translation>{%1} names no quantity.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Aufgabe.</source>
        <translation>The file holds no task.</translation>
    </message>
    <message>
        <source>Die Prüfung ist hier unvollständig oder falsch geschrieben.</source>
        <translation>The check is incomplete or misspelt here.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Größe, die das Programm kennt.</source>
        <translation>&quot;%1&quot; is no quantity the program knows.</translation>
    </message>
    <message>
        <source>Die Funktion „%1“ gibt es nicht; bekannt ist abs.</source>
        <translation>There is no function &quot;%1&quot;; abs is known.</translation>
    </message>
    <message>
        <source>„%1“ passt nicht zu den Arten der Werte daneben.</source>
        <translation>&quot;%1&quot; does not suit the kinds of the values beside it.</translation>
    </message>
    <message>
        <source>Die Prüfung ergibt keine Aussage (wahr oder falsch).</source>
        <translation>The check gives no statement (true or false).</translation>
    </message>
    <message>
        <source>Spalte %1 der Prüfung: %2</source>
        <translation>Column %1 of the check: %2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>%1 von %2 erledigt</source>
        <translation>%1 of %2 done</translation>
    </message>
    <message>
        <source>%1 Erledigt.</source>
        <translation>%1 Done.</translation>
    </message>
    <message>
        <source>%1 Erledigt: %2</source>
        <translation>%1 Done: %2</translation>
    </message>
    <message>
        <source>Hier fehlt „%1“.</source>
        <translation>&quot;%1&quot; is missing here.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Die Skalenlänge der Scheibe muss größer als 0 sein.</source>
        <translation>The disk scale length must be greater than 0.</translation>
    </message>
    <message>
        <source>Die Skalenlänge des Halos darf nicht 0 sein.</source>
        <translation>The halo scale length must not be 0.</translation>
    </message>
    <message>
        <source>Das NFW-Profil braucht eine Skalenlänge des Halos größer als 0.</source>
        <translation>The NFW profile needs a halo scale length greater than 0.</translation>
    </message>
    <message>
        <source>isotherme Gaskugel</source>
        <translation>isothermal sphere</translation>
    </message>
    <message>
        <source>Navarro-Frenk-White</source>
        <translation>Navarro-Frenk-White</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>ist größer als %1 KiB, keine Massenmodell-Datei</source>
        <translation>is larger than %1 KiB, not a mass-model file</translation>
    </message>
    <message>
        <source>enthält keine Zeile &quot;# Distance = … Mpc&quot;</source>
        <translation>has no line &quot;# Distance = … Mpc&quot;</translation>
    </message>
    <message>
        <source>die Entfernung ist keine positive Zahl in Mpc</source>
        <translation>the distance is not a positive number in Mpc</translation>
    </message>
    <message>
        <source>%1 Werte statt %2</source>
        <translation>%1 values instead of %2</translation>
    </message>
    <message>
        <source>keine Zahl</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>keine endliche Zahl</source>
        <translation>not a finite number</translation>
    </message>
    <message>
        <source>der Fehler muss größer als 0 sein</source>
        <translation>the error must be greater than 0</translation>
    </message>
    <message>
        <source>der Radius muss größer als 0 sein</source>
        <translation>the radius must be greater than 0</translation>
    </message>
    <message>
        <source>der Radius ist nicht größer als in der Zeile davor</source>
        <translation>the radius is not greater than in the line before</translation>
    </message>
    <message>
        <source>enthält keine Messpunkte</source>
        <translation>has no data points</translation>
    </message>
    <message numerus="yes">
        <source>%n Messpunkte</source>
        <translation>
            <numerusform>%n data point</numerusform>
            <numerusform>%n data points</numerusform>
        </translation>
    </message>
    <message>
        <source>Dunkle Materie (bis %1 kpc)</source>
        <translation>Dark matter (within %1 kpc)</translation>
    </message>
    <message>
        <source>, Zeile %1</source>
        <translation>, line %1</translation>
    </message>
    <message>
        <source>, Spalte %1 (%2)</source>
        <translation>, column %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ToolTips</name>
    <message>
        <source>&lt;b&gt;Σ0&lt;/b&gt;, die Anfangsflächendichte der Scheibe in kg/m²: die Masse je Fläche in ihrer Mitte. Nach außen fällt sie exponentiell ab, Σ(r) = Σ0 · e&lt;sup&gt;−r/aD&lt;/sup&gt;.</source>
        <translation>&lt;b&gt;Σ0&lt;/b&gt;, the central surface density of the disk in kg/m²: the mass per area at its centre. Outwards it falls off exponentially, Σ(r) = Σ0 · e&lt;sup&gt;−r/aD&lt;/sup&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;aD&lt;/b&gt;, die Skalenlänge der Scheibe in kpc: in diesem Abstand von der Mitte ist die Flächendichte auf 1/e (37 %) ihres Anfangswerts gefallen.</source>
        <translation>&lt;b&gt;aD&lt;/b&gt;, the scale length of the disk in kpc: at this distance from the centre the surface density has fallen to 1/e (37 %) of its central value.</translation>
    </message>
    <message>
        <source>&lt;b&gt;ρ0&lt;/b&gt;, die Anfangsdichte des Halos in kg/m³. Bei der isothermen Gaskugel ist es die zentrale Dichte; beim NFW-Profil die charakteristische Dichte: bei r = aH ist die Dichte dort ρ0/4. Ganz links ist ρ0 = 0, ohne Halo.</source>
        <translation>&lt;b&gt;ρ0&lt;/b&gt;, the central density of the halo in kg/m³. For the isothermal sphere it is the density at the centre; for the NFW profile the characteristic density: at r = aH the density is ρ0/4. At the far left ρ0 = 0, no halo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;aH&lt;/b&gt;, die Skalenlänge des Halos in kpc. Bei der isothermen Gaskugel ist die Dichte bei r = aH auf die Hälfte gefallen; beim NFW-Profil knickt sie dort vom Abfall mit 1/r nach innen zum Abfall mit 1/r³ nach außen um.</source>
        <translation>&lt;b&gt;aH&lt;/b&gt;, the scale length of the halo in kpc. For the isothermal sphere the density has fallen to half at r = aH; for the NFW profile it bends there from falling as 1/r inside to falling as 1/r³ outside.</translation>
    </message>
    <message>
        <source>Die Dicke wird nur genannt: Gerechnet wird mit einer unendlich dünnen exponentiellen Scheibe (Freeman 1970), deren Geschwindigkeit die Besselfunktionen I0, I1, K0, K1 geben.</source>
        <translation>The thickness is only stated: the model computes an infinitely thin exponential disk (Freeman 1970), whose velocity the Bessel functions I0, I1, K0, K1 give.</translation>
    </message>
    <message>
        <source>Die isotherme Gaskugel: ρ(r) = ρ0 / (1 + (r/aH)²). Innen ist die Dichte fast konstant, außen fällt sie mit 1/r²; damit wächst die Masse linear mit r, und die Rotationskurve wird flach.</source>
        <translation>The isothermal sphere: ρ(r) = ρ0 / (1 + (r/aH)²). Inside, the density is nearly constant, outside it falls as 1/r²; so the mass grows in proportion to r, and the rotation curve becomes flat.</translation>
    </message>
    <message>
        <source>Das NFW-Profil (Navarro, Frenk &amp;amp; White 1996) aus Simulationen kalter Dunkler Materie: ρ(r) = ρ0 / ((r/aH) (1 + r/aH)²). Es steigt zur Mitte hin unbegrenzt an (ein „Cusp“).</source>
        <translation>The NFW profile (Navarro, Frenk &amp;amp; White 1996) from simulations of cold dark matter: ρ(r) = ρ0 / ((r/aH) (1 + r/aH)²). It rises without limit towards the centre (a “cusp”).</translation>
    </message>
    <message>
        <source>Nur die Scheibe, ohne Halo (ρ0 = 0): Die sichtbare Materie allein hält die äußeren Messpunkte nicht, ihre Kurve fällt nach außen ab.</source>
        <translation>The disk alone, without a halo (ρ0 = 0): the visible matter by itself cannot hold the outer data points; its curve falls off outwards.</translation>
    </message>
    <message>
        <source>Löscht die Kurven, die Balken und die Anpassungsgüte; die Regler bleiben, wie sie sind.</source>
        <translation>Clears the curves, the bars and the goodness of fit; the sliders stay as they are.</translation>
    </message>
    <message>
        <source>Beendet das Programm.</source>
        <translation>Ends the program.</translation>
    </message>
    <message>
        <source>Das Modell mit seinen Formeln, MOND und die Begriffe des Programms.</source>
        <translation>The model with its formulas, MOND, and the terms of the program.</translation>
    </message>
    <message>
        <source>Woher die Messpunkte und die Gasdaten stammen.</source>
        <translation>Where the data points and the gas data come from.</translation>
    </message>
    <message>
        <source>Bilder der vier Galaxien.</source>
        <translation>Pictures of the four galaxies.</translation>
    </message>
    <message>
        <source>Stellt die Regler auf ein Beispiel mit der isothermen Gaskugel, dessen Gesamtkurve durch die Messpunkte läuft. „Beste Anpassung“ sucht die beste Einstellung selbst.</source>
        <translation>Sets the sliders to an example with the isothermal sphere whose total curve runs through the data points. “Best fit” finds the best setting itself.</translation>
    </message>
    <message>
        <source>Stellt die Regler auf ein Beispiel mit dem NFW-Profil, dessen Gesamtkurve durch die Messpunkte läuft. „Beste Anpassung“ sucht die beste Einstellung selbst.</source>
        <translation>Sets the sliders to an example with the NFW profile whose total curve runs through the data points. “Best fit” finds the best setting itself.</translation>
    </message>
    <message>
        <source>Die Rotationsgeschwindigkeit v(r) in km/s: wie schnell Sterne und Gas im Abstand r um die Mitte kreisen, v² = G M(r) / r für eine Kugel der Masse M(r).</source>
        <translation>The rotation velocity v(r) in km/s: how fast stars and gas circle the centre at the distance r, v² = G M(r) / r for a sphere of mass M(r).</translation>
    </message>
    <message>
        <source>Zeigt auch die Kurven der Scheibe (rot) und des Halos (blau) einzeln. Die Gesamtkurve (schwarz) ist v = √(vDisk² + vHalo²): Die Quadrate addieren sich, nicht die Geschwindigkeiten.</source>
        <translation>Also shows the curves of the disk (red) and the halo (blue) on their own. The total curve (black) is v = √(vDisk² + vHalo²): the squares add up, not the velocities.</translation>
    </message>
    <message>
        <source>Die Masse innerhalb des Radius r in Milliarden Sonnenmassen, für die Scheibe, den Halo und beide zusammen.</source>
        <translation>The mass within the radius r in billion solar masses, for the disk, the halo and both together.</translation>
    </message>
    <message>
        <source>Die Masse der ganzen Scheibe, M = 2π Σ0 aD², in Milliarden Sonnenmassen (M☉ = 1,989 · 10&lt;sup&gt;30&lt;/sup&gt; kg).</source>
        <translation>The mass of the whole disk, M = 2π Σ0 aD², in billion solar masses (M☉ = 1.989 · 10&lt;sup&gt;30&lt;/sup&gt; kg).</translation>
    </message>
    <message>
        <source>Die Masse des Halos innerhalb des Radius der Galaxie (in Klammern), in Milliarden Sonnenmassen. Weiter außen wächst sie weiter.</source>
        <translation>The mass of the halo within the radius of the galaxy (in brackets), in billion solar masses. Further out it keeps growing.</translation>
    </message>
    <message>
        <source>Der Anteil der Scheibe an der Gesamtmasse innerhalb des Radius der Galaxie, in Prozent; die Länge des Balkens zeigt ihre Masse.</source>
        <translation>The disk&apos;s share of the total mass within the radius of the galaxy, in per cent; the length of the bar shows its mass.</translation>
    </message>
    <message>
        <source>Der Anteil der Dunklen Materie an der Gesamtmasse innerhalb des Radius der Galaxie, in Prozent; die Länge des Balkens zeigt ihre Masse.</source>
        <translation>The dark matter&apos;s share of the total mass within the radius of the galaxy, in per cent; the length of the bar shows its mass.</translation>
    </message>
    <message>
        <source>Das Gas der Galaxie innerhalb ihres Radius: seine Masse in Milliarden Sonnenmassen und sein Anteil an der Gesamtmasse; der Balken zeigt die Masse.</source>
        <translation>The gas of the galaxy within its radius: its mass in billion solar masses and its share of the total mass; the bar shows the mass.</translation>
    </message>
    <message>
        <source>Das &lt;b&gt;Residuum&lt;/b&gt; jedes Messpunkts: (v&lt;sub&gt;gemessen&lt;/sub&gt; − v&lt;sub&gt;Modell&lt;/sub&gt;) / σ, die Abweichung in Einheiten seines Fehlerbalkens σ; schwarz für die Gesamtkurve, grün für MOND. Passt ein Modell, liegen etwa zwei Drittel der Punkte zwischen −1 und +1.</source>
        <translation>The &lt;b&gt;residual&lt;/b&gt; of each data point: (v&lt;sub&gt;observed&lt;/sub&gt; − v&lt;sub&gt;model&lt;/sub&gt;) / σ, the deviation in units of its error bar σ; black for the total curve, green for MOND. Where a model fits, about two thirds of the points lie between −1 and +1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;χ²&lt;/b&gt; = Σ ((v&lt;sub&gt;gemessen&lt;/sub&gt; − v&lt;sub&gt;Modell&lt;/sub&gt;) / σ)² über die N Messpunkte mit Fehlerbalken. χ²/N ist die mittlere quadratische Abweichung; Werte um 1 bedeuten, dass die Kurve im Rahmen der Messfehler durch die Punkte läuft.&lt;p&gt;Nach „Beste Anpassung“ sind k = 4 Reglerstellungen aus den Messpunkten bestimmt; dann steht hier χ²/(N − k), geteilt durch die Zahl der Freiheitsgrade N − k. Erst damit sind Modelle mit verschieden vielen freien Parametern ehrlich vergleichbar.</source>
        <translation>&lt;b&gt;χ²&lt;/b&gt; = Σ ((v&lt;sub&gt;observed&lt;/sub&gt; − v&lt;sub&gt;model&lt;/sub&gt;) / σ)² over the N data points with error bars. χ²/N is the mean squared deviation; values around 1 mean that the curve runs through the points within their errors.&lt;p&gt;After “Best fit”, k = 4 slider positions are determined from the data points; then this shows χ²/(N − k), divided by the number of degrees of freedom N − k. Only so can models with different numbers of free parameters be compared fairly.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Am Rand des Reglers&lt;/b&gt;: Die Anpassung ist am Ende des Bereichs stehen geblieben, den dieser Regler erlaubt (oder den das Modell rechnen kann). Die beste Einstellung liegt vermutlich jenseits davon; das Symbol nennt den Regler.</source>
        <translation>&lt;b&gt;At the end of the slider&lt;/b&gt;: the fit stopped at the end of the range this slider allows (or the model can compute). The best setting probably lies beyond it; the symbol names the slider.</translation>
    </message>
    <message>
        <source>&lt;b&gt;MOND&lt;/b&gt; (Modifizierte Newtonsche Dynamik) nimmt an, dass die Schwerkraft bei sehr kleinen Beschleunigungen, unterhalb von a0 = 1,2 · 10&lt;sup&gt;−10&lt;/sup&gt; m/s², stärker wirkt als nach Newton. Die grüne Kurve ist die Vorhersage aus der sichtbaren Materie allein, ganz ohne Halo.&lt;p&gt;Nach „MOND anpassen“ hat MOND eine eigene Scheibe; ausgeschaltet und wieder eingeschaltet folgt es wieder den Reglern.</source>
        <translation>&lt;b&gt;MOND&lt;/b&gt; (Modified Newtonian Dynamics) assumes that gravity acts more strongly than Newton&apos;s law says at very small accelerations, below a0 = 1.2 · 10&lt;sup&gt;−10&lt;/sup&gt; m/s². The green curve is the prediction from the visible matter alone, with no halo at all.&lt;p&gt;After “Fit MOND”, MOND has a disk of its own; switched off and on again, it follows the sliders once more.</translation>
    </message>
    <message>
        <source>χ²/N der grünen MOND-Kurve. Nach „MOND anpassen“ sind k = 2 Parameter (Σ0 und aD) aus den Messpunkten bestimmt; dann steht hier χ²/(N − 2).</source>
        <translation>χ²/N of the green MOND curve. After “Fit MOND”, k = 2 parameters (Σ0 and aD) are determined from the data points; then this shows χ²/(N − 2).</translation>
    </message>
    <message>
        <source>Die Scheibe, die „MOND anpassen“ gefunden hat: MOND behält sie, während die Regler das Modell mit Dunkler Materie stellen. „Am Rand des Reglers“: Die beste Scheibe liegt vermutlich jenseits des Bereichs des genannten Reglers.</source>
        <translation>The disk “Fit MOND” found: MOND keeps it while the sliders set the model with dark matter. “At the end of the slider”: the best disk probably lies beyond the range of the slider named.</translation>
    </message>
    <message>
        <source>Sucht für das gewählte Halo-Profil die vier Reglerstellungen, mit denen die Gesamtkurve am besten durch die Messpunkte läuft (kleinstes χ², jeder Punkt gewichtet mit seinem Fehlerbalken), und stellt die Regler darauf.</source>
        <translation>Searches, for the chosen halo profile, the four slider positions with which the total curve runs best through the data points (least χ², each point weighted by its error bar), and sets the sliders to them.</translation>
    </message>
    <message>
        <source>Sucht die Scheibe (Σ0 und aD), mit der die MOND-Kurve am besten durch die Messpunkte läuft; a0 bleibt fest. MOND behält diese Scheibe, die Regler bleiben beim Modell mit Dunkler Materie: Beide Anpassungen stehen nebeneinander, jede mit ihrem χ²/(N − k).</source>
        <translation>Searches the disk (Σ0 and aD) with which the MOND curve runs best through the data points; a0 stays fixed. MOND keeps this disk, the sliders stay with the model with dark matter: both fits stand side by side, each with its χ²/(N − k).</translation>
    </message>
    <message>
        <source>Nimmt das Gas der Galaxie (neutraler Wasserstoff HI mit Helium) als dritten Teil der sichtbaren Materie dazu: als eigene Kurve (türkis), in der Gesamtkurve, in MOND, in der Massenverteilung und in beiden Anpassungen. Die Daten stammen aus den SPARC-Massenmodellen (Lelli, McGaugh &amp;amp; Schombert 2016).</source>
        <translation>Adds the galaxy&apos;s gas (neutral hydrogen HI with helium) as a third part of the visible matter: as a curve of its own (teal), in the total curve, in MOND, in the mass distribution and in both fits. The data come from the SPARC mass models (Lelli, McGaugh &amp;amp; Schombert 2016).</translation>
    </message>
    <message>
        <source>Öffnet ein zweites Fenster mit den 175 Galaxien der SPARC-Datenbank: Gas, Sternscheibe und Bulge aus den Messungen, vier Halo-Profile oder MOND, Anpassungen und die Beschleunigungsrelation aller Galaxien.</source>
        <translation>Opens a second window with the 175 galaxies of the SPARC database: gas, stellar disk and bulge from the measurements, four halo profiles or MOND, fits, and the acceleration relation of all galaxies.</translation>
    </message>
    <message>
        <source>Sprache der Texte (auch im Kontextmenü des Fensters)</source>
        <translation>Language of the texts (also in the window&apos;s context menu)</translation>
    </message>
    <message>
        <source>Blättert zwischen den Seiten: das Modell, MOND und die Begriffe.</source>
        <translation>Turns between the pages: the model, MOND and the terms.</translation>
    </message>
    <message>
        <source>Sucht Galaxien nach ihrem Namen, etwa „NGC 2841“ oder „ugc2885“ (Groß- und Kleinschreibung, Leerzeichen und führende Nullen zählen nicht), nach der Entfernung D in Mpc oder nach der Zahl der Messpunkte.</source>
        <translation>Searches the galaxies by name, such as “NGC 2841” or “ugc2885” (upper and lower case, blanks and leading zeros do not count), by the distance D in Mpc or by the number of data points.</translation>
    </message>
    <message>
        <source>Die Galaxien der SPARC-Datenbank; die gewählte zeigen die Diagramme. Die Pfeiltasten wählen die nächste, ein Klick auf eine Spaltenüberschrift sortiert.</source>
        <translation>The galaxies of the SPARC database; the plots show the chosen one. The arrow keys choose the next one, a click on a column heading sorts.</translation>
    </message>
    <message>
        <source>Der Name der Galaxie im Katalog, mit führenden Nullen wie „UGC02885“.</source>
        <translation>The galaxy’s name in the catalogue, with leading zeros as in “UGC02885”.</translation>
    </message>
    <message>
        <source>&lt;b&gt;D&lt;/b&gt;, die Entfernung der Galaxie in Megaparsec (1 Mpc sind 3,26 Millionen Lichtjahre), wie die SPARC-Datenbank sie angibt.</source>
        <translation>&lt;b&gt;D&lt;/b&gt;, the distance of the galaxy in megaparsecs (1 Mpc is 3.26 million light years), as the SPARC database gives it.</translation>
    </message>
    <message>
        <source>&lt;b&gt;N&lt;/b&gt;, die Zahl der Messpunkte der Rotationskurve, jeder mit seinem Fehlerbalken.</source>
        <translation>&lt;b&gt;N&lt;/b&gt;, the number of data points of the rotation curve, each with its error bar.</translation>
    </message>
    <message>
        <source>Die Rotationsgeschwindigkeit V in km/s über dem Radius r in kpc: die Messpunkte mit ihren Fehlerbalken, Gas, Scheibe, Bulge, Halo, die Gesamtkurve und MOND. Darunter das &lt;b&gt;Residuum&lt;/b&gt; jedes Punkts, (V&lt;sub&gt;obs&lt;/sub&gt; − V&lt;sub&gt;Modell&lt;/sub&gt;) / σ, die Abweichung in Einheiten seines Fehlerbalkens σ.</source>
        <translation>The rotation velocity V in km/s against the radius r in kpc: the data points with their error bars, gas, disk, bulge, halo, the total curve and MOND. Below, the &lt;b&gt;residual&lt;/b&gt; of each point, (V&lt;sub&gt;obs&lt;/sub&gt; − V&lt;sub&gt;model&lt;/sub&gt;) / σ, the deviation in units of its error bar σ.</translation>
    </message>
    <message>
        <source>Die gemessene Beschleunigung g&lt;sub&gt;obs&lt;/sub&gt; = V&lt;sub&gt;obs&lt;/sub&gt;²/r gegen die der sichtbaren Materie, g&lt;sub&gt;bar&lt;/sub&gt; = V&lt;sub&gt;bar&lt;/sub&gt;²/r, beide in m/s² auf logarithmischen Achsen: grau alle Galaxien, rot die gewählte.</source>
        <translation>The observed acceleration g&lt;sub&gt;obs&lt;/sub&gt; = V&lt;sub&gt;obs&lt;/sub&gt;²/r against that of the visible matter, g&lt;sub&gt;bar&lt;/sub&gt; = V&lt;sub&gt;bar&lt;/sub&gt;²/r, both in m/s² on logarithmic axes: grey all galaxies, red the chosen one.</translation>
    </message>
    <message>
        <source>Woher die Daten stammen und was sie enthalten.</source>
        <translation>Where the data come from and what they hold.</translation>
    </message>
    <message>
        <source>Die Geschwindigkeiten der Kurven in km/s beim Radius R des Mauszeigers, und der Messpunkt dort mit seinem Fehler.</source>
        <translation>The velocities of the curves in km/s at the radius R of the mouse pointer, and the data point there with its error.</translation>
    </message>
    <message>
        <source>Wie viele Messpunkte die Beschleunigungsrelation zeigt, von wie vielen Galaxien; Punkte mit g&lt;sub&gt;bar&lt;/sub&gt; ≤ 0 haben auf den logarithmischen Achsen keinen Platz.</source>
        <translation>How many data points the acceleration relation shows, from how many galaxies; points with g&lt;sub&gt;bar&lt;/sub&gt; ≤ 0 have no place on the logarithmic axes.</translation>
    </message>
    <message>
        <source>Kopiert das Diagramm als Bild in die Zwischenablage (Strg+C).</source>
        <translation>Copies the plot to the clipboard as an image (Ctrl+C).</translation>
    </message>
    <message>
        <source>Speichert das Diagramm als PNG, PDF oder SVG.</source>
        <translation>Saves the plot as PNG, PDF or SVG.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Υ&lt;sub&gt;Scheibe&lt;/sub&gt;&lt;/b&gt;, das Masse-Leuchtkraft-Verhältnis der Sternscheibe in M&lt;sub&gt;☉&lt;/sub&gt;/L&lt;sub&gt;☉&lt;/sub&gt; bei 3,6 µm: wie viele Sonnenmassen auf eine Sonnenleuchtkraft kommen. V² der Scheibe wächst mit Υ; üblich ist etwa 0,5.</source>
        <translation>&lt;b&gt;Υ&lt;sub&gt;disk&lt;/sub&gt;&lt;/b&gt;, the mass-to-light ratio of the stellar disk in M&lt;sub&gt;☉&lt;/sub&gt;/L&lt;sub&gt;☉&lt;/sub&gt; at 3.6 µm: how many solar masses come with one solar luminosity. The disk’s V² grows with Υ; about 0.5 is usual.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Υ&lt;sub&gt;Bulge&lt;/sub&gt;&lt;/b&gt;, das Masse-Leuchtkraft-Verhältnis des Bulge, der Verdickung in der Mitte, in M&lt;sub&gt;☉&lt;/sub&gt;/L&lt;sub&gt;☉&lt;/sub&gt; bei 3,6 µm; üblich ist etwa 0,7. Nur bei Galaxien mit Bulge.</source>
        <translation>&lt;b&gt;Υ&lt;sub&gt;bulge&lt;/sub&gt;&lt;/b&gt;, the mass-to-light ratio of the bulge, the thickening at the centre, in M&lt;sub&gt;☉&lt;/sub&gt;/L&lt;sub&gt;☉&lt;/sub&gt; at 3.6 µm; about 0.7 is usual. Only for galaxies with a bulge.</translation>
    </message>
    <message>
        <source>Das Dichteprofil des Halos aus Dunkler Materie, mit x = r/r&lt;sub&gt;s&lt;/sub&gt;: pseudo-isotherm ρ/(1 + x²), NFW ρ/(x (1 + x)²), Burkert ρ/((1 + x)(1 + x²)), Einasto ρ · e&lt;sup&gt;−(2/α)(x&lt;sup&gt;α&lt;/sup&gt; − 1)&lt;/sup&gt;, oder kein Halo.</source>
        <translation>The density profile of the dark-matter halo, with x = r/r&lt;sub&gt;s&lt;/sub&gt;: pseudo-isothermal ρ/(1 + x²), NFW ρ/(x (1 + x)²), Burkert ρ/((1 + x)(1 + x²)), Einasto ρ · e&lt;sup&gt;−(2/α)(x&lt;sup&gt;α&lt;/sup&gt; − 1)&lt;/sup&gt;, or no halo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;ρ&lt;/b&gt;, die Dichte des Halos in M&lt;sub&gt;☉&lt;/sub&gt;/pc³ (Sonnenmassen je Kubikparsec): beim pseudo-isothermen und beim Burkert-Profil die Dichte in der Mitte, beim NFW-Profil die charakteristische Dichte (bei r = r&lt;sub&gt;s&lt;/sub&gt; ist die Dichte ρ/4), bei Einasto die Dichte bei r&lt;sub&gt;s&lt;/sub&gt;. Der Regler teilt den Bereich logarithmisch.</source>
        <translation>&lt;b&gt;ρ&lt;/b&gt;, the density of the halo in M&lt;sub&gt;☉&lt;/sub&gt;/pc³ (solar masses per cubic parsec): for the pseudo-isothermal and the Burkert profile the central density, for the NFW profile the characteristic density (at r = r&lt;sub&gt;s&lt;/sub&gt; the density is ρ/4), for Einasto the density at r&lt;sub&gt;s&lt;/sub&gt;. The slider divides its range logarithmically.</translation>
    </message>
    <message>
        <source>&lt;b&gt;r&lt;sub&gt;s&lt;/sub&gt;&lt;/b&gt;, der Skalenradius des Halos in kpc: innerhalb davon ist die Dichte fast ρ (beim NFW-Profil steigt sie mit 1/r), außerhalb fällt sie ab. Der Regler teilt den Bereich logarithmisch.</source>
        <translation>&lt;b&gt;r&lt;sub&gt;s&lt;/sub&gt;&lt;/b&gt;, the scale radius of the halo in kpc: within it the density is nearly ρ (for the NFW profile it rises as 1/r), beyond it the density falls. The slider divides its range logarithmically.</translation>
    </message>
    <message>
        <source>&lt;b&gt;α&lt;/b&gt;, die Form des Einasto-Profils, ohne Einheit: je kleiner α, desto steiler steigt die Dichte zur Mitte hin an; Simulationen geben etwa 0,17. Nur beim Einasto-Profil.</source>
        <translation>&lt;b&gt;α&lt;/b&gt;, the shape of the Einasto profile, without unit: the smaller α, the more steeply the density rises towards the centre; simulations give about 0.17. Only for the Einasto profile.</translation>
    </message>
    <message>
        <source>Zeigt die Kurve der Modifizierten Newtonschen Dynamik (&lt;b&gt;MOND&lt;/b&gt;): die Vorhersage aus der sichtbaren Materie allein (Gas, Scheibe, Bulge), ganz ohne Halo.</source>
        <translation>Shows the curve of Modified Newtonian Dynamics (&lt;b&gt;MOND&lt;/b&gt;): the prediction from the visible matter alone (gas, disk, bulge), with no halo at all.</translation>
    </message>
    <message>
        <source>Die Interpolationsfunktion ν(y), y = g&lt;sub&gt;bar&lt;/sub&gt;/a&lt;sub&gt;0&lt;/sub&gt;: MOND vergrößert die Newtonsche Beschleunigung g&lt;sub&gt;bar&lt;/sub&gt; der sichtbaren Materie zu ν · g&lt;sub&gt;bar&lt;/sub&gt;. RAR: ν(y) = 1/(1 − e&lt;sup&gt;−√y&lt;/sup&gt;) (McGaugh, Lelli &amp;amp; Schombert 2016); einfach: ν(y) = ½ + √(¼ + 1/y).</source>
        <translation>The interpolation function ν(y), y = g&lt;sub&gt;bar&lt;/sub&gt;/a&lt;sub&gt;0&lt;/sub&gt;: MOND raises the Newtonian acceleration g&lt;sub&gt;bar&lt;/sub&gt; of the visible matter to ν · g&lt;sub&gt;bar&lt;/sub&gt;. RAR: ν(y) = 1/(1 − e&lt;sup&gt;−√y&lt;/sup&gt;) (McGaugh, Lelli &amp;amp; Schombert 2016); simple: ν(y) = ½ + √(¼ + 1/y).</translation>
    </message>
    <message>
        <source>&lt;b&gt;a&lt;sub&gt;0&lt;/sub&gt;&lt;/b&gt;, die Beschleunigung in 10&lt;sup&gt;−10&lt;/sup&gt; m/s², unterhalb derer MOND stärker anzieht als Newton; üblich ist 1,2 · 10&lt;sup&gt;−10&lt;/sup&gt; m/s². Der Regler teilt den Bereich logarithmisch.</source>
        <translation>&lt;b&gt;a&lt;sub&gt;0&lt;/sub&gt;&lt;/b&gt;, the acceleration in 10&lt;sup&gt;−10&lt;/sup&gt; m/s² below which MOND pulls more strongly than Newton; 1.2 · 10&lt;sup&gt;−10&lt;/sup&gt; m/s² is usual. The slider divides its range logarithmically.</translation>
    </message>
    <message>
        <source>Die Anpassung mit dem Einasto-Profil sucht auch dessen α, ein freier Parameter mehr (k + 1); sonst bleibt α beim eingestellten Wert.</source>
        <translation>The fit with the Einasto profile also searches its α, one free parameter more (k + 1); otherwise α stays at the value set.</translation>
    </message>
    <message>
        <source>„MOND anpassen“ sucht auch a&lt;sub&gt;0&lt;/sub&gt;, ein freier Parameter mehr (k + 1); sonst bleibt a&lt;sub&gt;0&lt;/sub&gt; beim eingestellten Wert.</source>
        <translation>“Fit MOND” also searches a&lt;sub&gt;0&lt;/sub&gt;, one free parameter more (k + 1); otherwise a&lt;sub&gt;0&lt;/sub&gt; stays at the value set.</translation>
    </message>
    <message>
        <source>Sucht Υ&lt;sub&gt;Scheibe&lt;/sub&gt;, Υ&lt;sub&gt;Bulge&lt;/sub&gt; (wo es einen Bulge gibt), Dichte ρ und Skalenradius r&lt;sub&gt;s&lt;/sub&gt; des gewählten Halo-Profils mit dem kleinsten χ², innerhalb der Reglerbereiche, und stellt die Regler darauf.</source>
        <translation>Finds Υ&lt;sub&gt;disk&lt;/sub&gt;, Υ&lt;sub&gt;bulge&lt;/sub&gt; (where there is a bulge), density ρ and scale radius r&lt;sub&gt;s&lt;/sub&gt; of the chosen halo profile with the least χ², within the sliders’ ranges, and sets the sliders to them.</translation>
    </message>
    <message>
        <source>Sucht die Υ, mit denen die MOND-Kurve am besten durch die Messpunkte läuft (kleinstes χ²); a&lt;sub&gt;0&lt;/sub&gt; bleibt fest, außer „a₀ frei“ ist angekreuzt.</source>
        <translation>Finds the Υ with which the MOND curve best follows the data points (least χ²); a&lt;sub&gt;0&lt;/sub&gt; stays fixed unless “a₀ free” is ticked.</translation>
    </message>
    <message>
        <source>Bricht die laufende Anpassung ab; die Regler bleiben, wie sie sind.</source>
        <translation>Stops the running fit; the sliders stay as they are.</translation>
    </message>
    <message>
        <source>Das Ergebnis der Anpassung: wie gut das Modell die Messpunkte trifft, und die gefundenen Werte mit ihren Fehlern.</source>
        <translation>The result of the fit: how well the model meets the data points, and the values found with their errors.</translation>
    </message>
    <message>
        <source>Die Größe, mit ihrem Symbol und ihrer Einheit.</source>
        <translation>The quantity, with its symbol and unit.</translation>
    </message>
    <message>
        <source>&lt;b&gt;χ²&lt;/b&gt; = Σ ((V&lt;sub&gt;obs&lt;/sub&gt; − V&lt;sub&gt;Modell&lt;/sub&gt;) / σ)² über die N Messpunkte, ohne Einheit: die Summe der quadrierten Residuen, jedes in Einheiten seines Fehlerbalkens σ.</source>
        <translation>&lt;b&gt;χ²&lt;/b&gt; = Σ ((V&lt;sub&gt;obs&lt;/sub&gt; − V&lt;sub&gt;model&lt;/sub&gt;) / σ)² over the N data points, without unit: the sum of the squared residuals, each in units of its error bar σ.</translation>
    </message>
    <message>
        <source>&lt;b&gt;χ²/(N − k)&lt;/b&gt;, χ² je Freiheitsgrad: um 1, wenn das Modell die Punkte im Rahmen ihrer Fehler trifft, viel größer, wenn es sie verfehlt. Erst damit sind Modelle mit verschieden vielen freien Parametern vergleichbar.</source>
        <translation>&lt;b&gt;χ²/(N − k)&lt;/b&gt;, χ² per degree of freedom: around 1 when the model meets the points within their errors, much larger when it misses them. Only so can models with different numbers of free parameters be compared.</translation>
    </message>
    <message>
        <source>&lt;b&gt;c&lt;sub&gt;200&lt;/sub&gt;&lt;/b&gt; = r&lt;sub&gt;200&lt;/sub&gt;/r&lt;sub&gt;s&lt;/sub&gt;, die Konzentration des NFW-Halos, ohne Einheit; innerhalb von r&lt;sub&gt;200&lt;/sub&gt; ist die mittlere Dichte 200-mal die kritische Dichte des Universums.</source>
        <translation>&lt;b&gt;c&lt;sub&gt;200&lt;/sub&gt;&lt;/b&gt; = r&lt;sub&gt;200&lt;/sub&gt;/r&lt;sub&gt;s&lt;/sub&gt;, the concentration of the NFW halo, without unit; within r&lt;sub&gt;200&lt;/sub&gt; the mean density is 200 times the critical density of the universe.</translation>
    </message>
    <message>
        <source>Das c&lt;sub&gt;200&lt;/sub&gt;, das Simulationen kalter Dunkler Materie (ΛCDM) bei dieser Masse M&lt;sub&gt;200&lt;/sub&gt; erwarten (Dutton &amp;amp; Macciò 2014), in Klammern ihre Streuung.</source>
        <translation>The c&lt;sub&gt;200&lt;/sub&gt; that simulations of cold dark matter (ΛCDM) expect at this mass M&lt;sub&gt;200&lt;/sub&gt; (Dutton &amp;amp; Macciò 2014), their scatter in brackets.</translation>
    </message>
    <message>
        <source>&lt;b&gt;V&lt;sub&gt;200&lt;/sub&gt;&lt;/b&gt;, die Kreisgeschwindigkeit in km/s beim Radius r&lt;sub&gt;200&lt;/sub&gt; des NFW-Halos.</source>
        <translation>&lt;b&gt;V&lt;sub&gt;200&lt;/sub&gt;&lt;/b&gt;, the circular velocity in km/s at the radius r&lt;sub&gt;200&lt;/sub&gt; of the NFW halo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;M&lt;sub&gt;200&lt;/sub&gt;&lt;/b&gt;, die Masse des NFW-Halos innerhalb von r&lt;sub&gt;200&lt;/sub&gt;, in Sonnenmassen M&lt;sub&gt;☉&lt;/sub&gt;.</source>
        <translation>&lt;b&gt;M&lt;sub&gt;200&lt;/sub&gt;&lt;/b&gt;, the mass of the NFW halo within r&lt;sub&gt;200&lt;/sub&gt;, in solar masses M&lt;sub&gt;☉&lt;/sub&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Am Rand des Reglers&lt;/b&gt;: Die Anpassung ist an einer Grenze des Bereichs stehen geblieben, den der Regler erlaubt. Der beste Wert liegt vermutlich jenseits davon; einen Fehler gibt es dafür nicht.</source>
        <translation>&lt;b&gt;At the end of the slider&lt;/b&gt;: the fit stopped at a limit of the range the slider allows. The best value probably lies beyond it; there is no error for it.</translation>
    </message>
    <message>
        <source>Nach den Anpassungen stellen die Regler das Modell mit Dunkler Materie ein: ihm folgen Gesamt, Halo, Sternscheibe und Bulge. Die MOND-Kurve behält Υ, a&lt;sub&gt;0&lt;/sub&gt; und Interpolation ihrer Anpassung, bis „MOND-Kurve zeigen“ aus- und wieder eingeschaltet wird; dann folgt sie wieder den Reglern.</source>
        <translation>After the fits the sliders set the model with dark matter: the total, halo, stellar disk and bulge follow them. The MOND curve keeps the Υ, a&lt;sub&gt;0&lt;/sub&gt; and interpolation of its fit until “Show MOND curve” is switched off and on again; then it follows the sliders again.</translation>
    </message>
    <message>
        <source>Die Anpassung mit einem Halo aus Dunkler Materie, darunter sein Profil: jeder Wert mit seinem Fehler, ± in der Einheit der Größe, ×/÷ ein Faktor bei den logarithmisch gesuchten Größen (ρ, r&lt;sub&gt;s&lt;/sub&gt;); „fest“: nicht angepasst.</source>
        <translation>The fit with a halo of dark matter, its profile below: each value with its error, ± in the quantity’s unit, ×/÷ a factor for the quantities searched logarithmically (ρ, r&lt;sub&gt;s&lt;/sub&gt;); “fixed”: not fitted.</translation>
    </message>
    <message>
        <source>Die Anpassung mit MOND, ohne Halo, darunter die Interpolationsfunktion: jeder Wert mit seinem Fehler, ± in der Einheit der Größe, ×/÷ ein Faktor bei a&lt;sub&gt;0&lt;/sub&gt;; „fest“: nicht angepasst.</source>
        <translation>The fit with MOND, without a halo, the interpolation function below: each value with its error, ± in the quantity’s unit, ×/÷ a factor for a&lt;sub&gt;0&lt;/sub&gt;; “fixed”: not fitted.</translation>
    </message>
    <message>
        <source>&lt;b&gt;N&lt;/b&gt;, die Zahl der Messpunkte, an die das Modell angepasst ist.</source>
        <translation>&lt;b&gt;N&lt;/b&gt;, the number of data points the model is fitted to.</translation>
    </message>
    <message>
        <source>&lt;b&gt;k&lt;/b&gt;, die Zahl der Parameter, die die Anpassung aus den Messpunkten bestimmt hat; jeder macht es dem Modell leichter, die Punkte zu treffen.</source>
        <translation>&lt;b&gt;k&lt;/b&gt;, the number of parameters the fit determined from the data points; each makes it easier for the model to meet the points.</translation>
    </message>
    <message>
        <source>&lt;b&gt;N − k&lt;/b&gt;, die Zahl der Freiheitsgrade: die N Messpunkte weniger die k Parameter, die die Anpassung bestimmt hat.</source>
        <translation>&lt;b&gt;N − k&lt;/b&gt;, the number of degrees of freedom: the N data points less the k parameters the fit determined.</translation>
    </message>
    <message>
        <source>Öffnet die Aufgaben neben dem Fenster: Schritt für Schritt durch die Stunde, jede Aufgabe hakt sich selbst ab, sobald das Diagramm zeigt, was sie verlangt.</source>
        <translation>Opens the tasks beside the window: step by step through the lesson, each task ticks itself off as soon as the chart shows what it asks for.</translation>
    </message>
</context>
<context>
    <name>WindowArguments</name>
    <message>
        <source>Nach --tasks fehlt die Aufgabendatei.</source>
        <translation>--tasks must be followed by the task file.</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“; möglich: --lang CODE, --tasks AUFGABENDATEI, EINSTELLUNGSDATEI.</source>
        <translation>Unknown option &quot;%1&quot;; possible: --lang CODE, --tasks TASKFILE, SETTINGFILE.</translation>
    </message>
    <message>
        <source>Nur eine Einstellungsdatei lässt sich öffnen, nicht „%1“ und „%2“.</source>
        <translation>Only one setting file can be opened, not &quot;%1&quot; and &quot;%2&quot;.</translation>
    </message>
</context>
</TS>
