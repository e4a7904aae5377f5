<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name></name>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Mischmodus in einem Browser mit Vorschaubildern wählen</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Deckkraft des Ebeneneffekts in Prozent</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Textur für diesen Regler wählen</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Änderungen dieses Reglers beim Ziehen in Echtzeit zeigen</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Chromatische Verzerrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia-Tönung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiale Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CColorBaseControls</name>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CColorControls</name>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layer Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layer Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Color Adjust Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Daten des Farbmoduls können nicht gelesen werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbmodul</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CComboBox</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Text löschen</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Die beiden Bilder tauschen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Helligkeitsvergleich zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Nur die Helligkeit vergleichen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Helligkeitsgrenzen des Vergleichs</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Senkrecht teilen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Waagerecht teilen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonal teilen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Entlang der anderen Diagonale teilen</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDisplayControls</name>
    <message>
        <source>tooltip Color Adjust Window Display Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Aktuelles Bild ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelles Bild ersetzen Warnungen</source>
        <translation>Aktuelles Bild ersetzen?</translation>
    </message>
    <message>
        <source>Akzeptieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordner festlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Databank Ordner festlegen</source>
        <translation>LUT-Datenbankordner festlegen</translation>
    </message>
    <message>
        <source>Möchten Sie den LUT Datenbank Ordner neu festlegen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Projekt konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video als Sequenz einladen Warnungen</source>
        <translation>Video als Sequenz einladen?</translation>
    </message>
    <message>
        <source>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlignRotate Gesamt</source>
        <translation>Rotationsausrichtung gesamt</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlignScroll Gesamt</source>
        <translation>Verschiebungsausrichtung gesamt</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlignZoom Gesamt</source>
        <translation>Zoomausrichtung gesamt</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlignDetail Gesamt</source>
        <translation>Detailausrichtung gesamt</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlignMikro Gesamt</source>
        <translation>Mikrodetailausrichtung gesamt</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation type="unfinished">Belichtungsreihenanalyse</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation type="unfinished">Unscharfe Bilder deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation type="unfinished">Alle entfernen</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation type="unfinished">Schließen</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte Einstellungen verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe-Prüfung berechnen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie eine Schärfeprüfung berechnen lassen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Prüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfeprüfung der Bildsequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfegrenze festlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Schärfegrenze möchten Sie festlegen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erneut speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videodatei öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Videodatei konnte nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Programm ffmpeg wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Video konnte nicht in eine Bildsequenz umgewandelt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die Bildvorbeitung öffnen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohne Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildformat wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz aus Video direkt einladen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes 2-te Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes 5-te Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes 10-te Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes 30-te Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes 50-te Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mein Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Überschrift</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Text bei erstem Aufruf</source>
        <translation>Die Stapelverarbeitung ordnet die Bilder eines Ordners zu Belichtungsreihen, fügt jede markierte Reihe zusammen und speichert die fertigen Ergebnisse selbstständig.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KI Himmel Konturenschärfe Auswahl</source>
        <translation>KI-Himmel: Konturenschärfe</translation>
    </message>
    <message>
        <source>Welche Konturenschärfe soll bei der KI Himmelsmaskierung verwendet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KI Depthmap Weichheit Auswahl</source>
        <translation>KI-Tiefenkarte: Weichheit</translation>
    </message>
    <message>
        <source>Welche Stärke der Weichzeichnung soll für die KI Tiefenkarte verwendet werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konturiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StencilCopy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Databank Ordner festlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie den NN Datenbank Ordner neu festlegen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Belichtungsreihe konnte nicht fusioniert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 von %2 Bildern wurden fusioniert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht für %1 Bilder von %2 x %3 Pixeln.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Die Belichtungsdaten widersprechen der Helligkeit der Bilder, die Belichtungen werden aus den Bildern geschätzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiebung gefunden: (%1, %2) px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Geisterbilder gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geisterbildbereich %1 % des Bildes in (%2, %3) – (%4, %5) px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild ist kleiner als 500 Pixel (%1 x %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGradientDialog</name>
    <message>
        <source>Selective Painter Gradient Window</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selective Painter Gradient Window Close</source>
        <translation>Schließen, ohne einen Verlauf hinzuzufügen</translation>
    </message>
</context>
<context>
    <name>CHistogrammImage</name>
    <message>
        <source>tooltip Color Adjust Window Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color HSL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation type="vanished">Text löschen</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Bild ist zu groß</source>
        <translation>Bild ist zu groß</translation>
    </message>
    <message>
        <source>Datei ist beschädigt oder unvollständig</source>
        <translation>Datei ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>Keine gewöhnliche Datei (Ordner, Pipe oder Gerät)</source>
        <translation>Keine gewöhnliche Datei (Ordner, Pipe oder Gerät)</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden</source>
        <translation>Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Der Bilddecoder ist an dieser Datei gescheitert</source>
        <translation>Der Bilddecoder ist an dieser Datei gescheitert</translation>
    </message>
    <message>
        <source>Zeitlimit beim Lesen der Datei überschritten</source>
        <translation>Zeitlimit beim Lesen der Datei überschritten</translation>
    </message>
    <message>
        <source>Bilddecoder nicht gefunden</source>
        <translation>Bilddecoder nicht gefunden</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Vorschaubild nicht lesbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainWindowRunHost</name>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist kein Bild geladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMeasureModule</name>
    <message>
        <source>Die Profildatei &quot;%1&quot; ist beschädigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Profildatei &quot;%1&quot; kann nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Profildatei &quot;%1&quot; kann nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Profildatei &quot;%1&quot; ist zu groß.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Profildatei &quot;%1&quot; stammt aus einer neueren Programmversion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messmodul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Profil mit dem Namen &quot;%1&quot; gibt es schon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist kein Profil ausgewählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Messprofil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name des Profils:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messprofile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMovieHandling</name>
    <message>
        <source>An unexpected error has occurred. Code: </source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: </translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: %1</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: %1</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Audio)</source>
        <translation>Videodatei wird verarbeitet (Ton)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Finalisation)</source>
        <translation>Videodatei wird verarbeitet (Abschluss)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Converting)</source>
        <translation>Videodatei wird verarbeitet (Umwandlung)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Video)</source>
        <translation>Videodatei wird verarbeitet (Bild)</translation>
    </message>
    <message>
        <source>Videobearbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File</source>
        <translation>Videodatei wird verarbeitet</translation>
    </message>
    <message>
        <source>Soll die Videobearbeitung wirklich abgebrochen werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRadarImage</name>
    <message>
        <source>tooltip Color Adjust Window Radar Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window 1-Zu-1 Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW-Anpassung</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Modul</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarz- &amp; Weisspunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildverbesserung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildreparatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildveraenderung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE kühl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr kühl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Orangestich korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE gelbstich korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Grünstich korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Türkisstich korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Blaustich korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr leicht entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stärker entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr stark entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE nur Farbe entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE Hotpixel reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE roter Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE grüner Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE blauer Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE komprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE stark komprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE hoher kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE brillant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dramatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter stark reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten aufhellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten stark aufhellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE bleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE stark normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details erhöhen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark erhöhen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails verstärken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL intensive Mikrodetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails stark reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL weiche Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (gering)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (stark)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orangefilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orange-Gelbfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelbfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (leicht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (stark)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Grünfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Türkisfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (leicht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (stark)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Violettfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas verstärken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich verstärken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Sommerlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Winterlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Pastell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA leicht reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA stark reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Magenta-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Gelb-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Cyan-Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE Organisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE tiefes Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE warme Farbtöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE frische Farbtöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht aufhellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark aufhellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht abdunkeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark abdunkeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Tonnenverzeichnung ausgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Tonnenverzeichnung ausgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Kissenverzeichnung ausgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Kissenverzeichnung ausgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 10% verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 20% verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% breiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% schmaler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach hinten kippen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach vorne kippen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach links kippen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach rechts kippen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst leicht reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst stark reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst intensiv reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher Polfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker Polfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Altes Foto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr altes Foto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX leuchtend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX intensiv leuchtend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher ND Verlaufsfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker ND Verlaufsfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Jpg Reparieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Jpg intensiv Reparieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Intensive Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Ausgeblichene Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Glamour Look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Mondnacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Sonnenlicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Sonnenuntergang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Herbstfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Winterfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Farbe unter dem Mauszeiger (Rot, Grün, Blau)</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Farbe unter dem Mauszeiger (Farbton, Sättigung, Helligkeit)</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation type="unfinished">Blende (Blendenzahl)</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation type="unfinished">Belichtungszeit</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation type="unfinished">Brennweite</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation type="unfinished">ISO-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Einstellungen auf das Bild anwenden und das Fenster schließen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Fenster schließen, ohne die Einstellungen anzuwenden</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Vergrößerung der Vorschau</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Helligkeit nur der Vorschau; das Ergebnis bleibt unverändert</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile Extended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleProtectAera</name>
    <message>
        <source>Bildbereiche schützen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Reset Settings</source>
        <translation>Bereichsschutz auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect</source>
        <translation>Welche Bildbereiche ihr ursprüngliches Aussehen behalten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Show</source>
        <translation>Geschützte Bereiche in der Vorschau anzeigen</translation>
    </message>
    <message>
        <source>Soften</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Soften</source>
        <translation>Wie weich die geschützten Bereiche in den Rest übergehen</translation>
    </message>
    <message>
        <source>Bereichsschutz: Einstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereichsschutz: Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Blende (Blendenzahl)</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>ISO-Empfindlichkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Farbe unter dem Mauszeiger (Rot, Grün, Blau)</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Farbe unter dem Mauszeiger (Farbton, Sättigung, Helligkeit)</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Vergrößerung der Vorschau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Helligkeit nur der Vorschau; das Ergebnis bleibt unverändert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Einstellungen auf das Bild anwenden und das Fenster schließen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Fenster schließen, ohne die Einstellungen anzuwenden</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefe Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Tiefe Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spitzlichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Spitzlichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbdynamik adaptiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik adaptiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farblos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farbig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbwinkel (RYB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel RYB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hinten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>größer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schmal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>breit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streulicht reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter Gelb-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG Artefakte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mehr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weniger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI JpgArtifacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Compress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Mikrodetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonnenlicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Sunlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mondlicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI DayToNight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Sharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Denoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glamour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Glamour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ColorBalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI ColorBalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe altern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI ColorAge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blaue Schatten reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI BlueShadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunst reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI DeHaze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI HDRContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonnenuntergang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI LandscapeSunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herbstfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI LandscapeAutumn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winterfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI LandscapeWinter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleValueContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Tiefe Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Spitzlichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik adaptiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel RYB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI JpgArtifacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Compress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Mikrodetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Sunlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI DayToNight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Sharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Denoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Glamour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI ColorBalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI ColorAge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI BlueShadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI DeHaze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI HDRContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI LandscapeSunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI LandscapeAutumn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI LandscapeWinter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSRCompareWindow</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Geteilte Ansicht</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Nur das Original</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Nur das Ergebnis</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Originalpixel</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Übersicht des Bildausschnitts zeigen</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Beide Bilder gemeinsam vergrößern</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Vergrößerung des Vergleichs</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Bearbeitetes Bild verwerfen und das Original behalten</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Bearbeitetes Bild übernehmen</translation>
    </message>
</context>
<context>
    <name>CSePa_CentralControls</name>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Schließt den selektiven Maler. Die Masken bleiben erhalten und wirken auf das Ergebnis.</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Rad in Stufen von Farbton und Weißanteil zeigen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Farbrad ohne Auswahl schließen</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheelLabel</name>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Farbkreis in Stufen zeigen: sechs Sättigungsringe und 30 Farbtöne</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Farbkreis schließen</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation type="unfinished">Das ganze Bild mit einem Rahmen um den Teil, den die Malansicht zeigt. Ziehen verschiebt die Ansicht, das Mausrad zoomt.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation type="unfinished">Zoom 1:1: ein Bildpunkt je Bildschirmpunkt.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation type="unfinished">Zoom der Malansicht. Doppelklick auf den Regler zeigt das ganze Bild.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Aspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Seitenverhältnis des Bildes: schmaler oder breiter.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Größe des Bildes über dem Foto.</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Verschiebt das Bild nach links oder rechts.</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Verschiebt das Bild nach oben oder unten.</translation>
    </message>
    <message>
        <source>Distort horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Distort Horizontal</source>
        <translation>Verschiebt das Foto unter der Maske seitlich nach der Helligkeit des Bildes.</translation>
    </message>
    <message>
        <source>Distort vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Distort Vertical</source>
        <translation>Verschiebt das Foto unter der Maske nach oben oder unten nach der Helligkeit des Bildes.</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Helligkeit des Bildes.</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Contrast</source>
        <translation>Kontrast des Bildes.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bunt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Saturation</source>
        <translation>Farbsättigung des Bildes.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kuehl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Color Temperatur</source>
        <translation>Farbtemperatur des Bildes: kühler oder wärmer.</translation>
    </message>
    <message>
        <source>Spitzlichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image BalanceLight</source>
        <translation>Helligkeit der Spitzlichter des Bildes.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image BalanceShadow</source>
        <translation>Helligkeit der Schatten des Bildes.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image BalanceRed</source>
        <translation>Farbbalance des Bildes zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>Magenta/Gruen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image BalanceGrn</source>
        <translation>Farbbalance des Bildes zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image BalanceBlu</source>
        <translation>Farbbalance des Bildes zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Collection Sky</source>
        <translation>Ein Bild aus der Sammlung Himmel wählen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Collection Wall</source>
        <translation>Ein Bild aus der Sammlung Wände wählen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Collection Paint</source>
        <translation>Ein Bild aus der Sammlung Farben wählen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Collection Light</source>
        <translation>Ein Bild aus der Sammlung Licht wählen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Das Bild über seine Ränder hinaus wiederholen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Die Proportionen der gewählten Datei beibehalten.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Das Bild horizontal spiegeln.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Das Bild vertikal kippen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Save</source>
        <translation>Das Bild als Bilddatei speichern.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Das Bild dieser Maske aus einer beliebigen Bilddatei wählen.</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Schaltet die gewählte Maske ein oder aus</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Wählt die zu bearbeitende Maske; Rechtsklick zum Verschieben, Umbenennen oder Aktivieren</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Entfernt die gewählte Maske</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Wie stark die Wirkung der Maske angewendet wird</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Der Mischmodus, mit dem das Bild der Maske über das Foto gelegt wird</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Setzt die Einstellungen dieser Seite zurück</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Standard Smart Mode</source>
        <translation>Lässt die Wirkung sich dem Bildinhalt anpassen</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Maske leicht verkleinern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Maske stark verkleinern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Maske leicht vergrößern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Maske stark vergrößern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Decrease</source>
        <translation>Maske abschwächen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Increase</source>
        <translation>Maske verstärken</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Kopierte Maske einfügen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Kopierte Maske einfügen, der größere Wert bleibt</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Kopierte Maske einfügen, der kleinere Wert bleibt</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Kopierte Maske als größeren minus kleineren Wert einfügen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Letzte Änderung der Maske rückgängig machen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Redo</source>
        <translation>Rückgängig gemachte Änderung der Maske wiederholen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Maske leicht glätten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Maske stark glätten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Very Strong</source>
        <translation>Maske sehr stark glätten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Maske invertieren</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Maske leeren</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Maske kopieren</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Add Gradient</source>
        <translation>Einen Verlauf zur Maske hinzufügen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Maske als Bild speichern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Maske aus einem Bild laden</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Größe der Textur.</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Horizontale Streckung der Textur.</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Vertikale Streckung der Textur.</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Verschiebt die Textur nach links oder rechts.</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Verschiebt die Textur nach oben oder unten.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Helligkeit der Textur.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Kontrast der Textur.</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Gamma des Rotkanals der Textur.</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Gamma des Grünkanals der Textur.</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Gamma des Blaukanals der Textur.</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Woher die Farbe der Textur kommt: aus der Textur oder dem Foto.</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Glanz des Reliefs der Textur.</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Wie stark die Struktur des Fotos durch die Textur scheint.</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Verschiebt das Foto unter der Maske seitlich nach der Textur.</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Verschiebt das Foto unter der Maske nach oben oder unten nach der Textur.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Die Textur dieser Maske wählen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Standard-Masken</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Composing-Masken</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Textur-Masken</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>3D-Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorfilter</source>
        <translation>Farbfilter-Masken</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorize</source>
        <translation>Einfärbe-Masken</translation>
    </message>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Originalüberblendung</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Belichtung +</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Belichtung -</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Farbe +</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Farbe -</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Farbtonverschiebung</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Details +</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Details -</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Kontrast +</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Kontrast -</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Beauty</translation>
    </message>
    <message>
        <source>mask_standard_effectblend</source>
        <translation>Effektüberblendung</translation>
    </message>
    <message>
        <source>mask_colorfilter_red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>mask_colorfilter_orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow_green</source>
        <translation>Gelbgrün</translation>
    </message>
    <message>
        <source>mask_colorfilter_green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>mask_colorfilter_cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>mask_colorfilter_skyblue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>mask_colorfilter_blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>mask_colorfilter_purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>mask_colorfilter_magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Composing %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Textur %1</translation>
    </message>
    <message>
        <source>mask_colorize_%1</source>
        <translation>Einfärben %1</translation>
    </message>
    <message>
        <source>Nur diese Maske aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle belegte Maske aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation type="unfinished">Schließt den selektiven Maler. Die Masken bleiben erhalten und wirken auf das Ergebnis.</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Softness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Brush Settings</source>
        <translation>Pinsel Einstellungen der gewählten Maske in eine Datei speichern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Brush Settings</source>
        <translation>Pinsel Einstellungen aus einer Datei in die gewählte Maske laden</translation>
    </message>
    <message>
        <source>Meine Pinsel Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinsel Einstellungen speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinsel Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Pinsel Einstellungen konnten nicht in &quot;%1&quot; gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinsel Einstellungen einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinsel Einstellungen (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine lesbaren Pinsel Einstellungen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_Radar</name>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>Das ganze Bild mit einem Rahmen um den Teil, den die Malansicht zeigt. Ziehen verschiebt die Ansicht, das Mausrad zoomt.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Zoom 1:1: ein Bildpunkt je Bildschirmpunkt.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Zoom der Malansicht. Doppelklick auf den Regler zeigt das ganze Bild.</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Texturdatenbank laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist keine vollständige Texturdatenbank oder kann nicht gelesen werden. Die vorhandenen Texturen bleiben unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Zeigt die Schaltflächen zum Laden, Speichern und Zurücksetzen des ganzen Satzes Ihrer Texturen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Ersetzt alle Ihre Texturen durch die einer Texturdatenbank-Datei.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Speichert alle Ihre Texturen in einer Texturdatenbank-Datei.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Löscht alle Ihre Texturen.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Texturauswahl schließen</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Schließt die Texturauswahl und kehrt zur Malansicht zurück.</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Zeigt die Schaltflächen zum Laden, Speichern und Löschen dieser Textur.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Blendet die Schaltflächen dieser Textur aus.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Lädt ein Bild in diesen Platz und macht daraus eine nahtlose Textur.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Speichert diese Textur als Bilddatei.</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Löscht diese Textur.</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Player auf die Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Sequenz-Player schließen</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Benachbarte Bilder beim Abspielen überblenden</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Gewichtung der Überblendung benachbarter Bilder</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selektives Malen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequenz-Player</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Sequenz abspielen oder anhalten</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Abspielgeschwindigkeit</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Abwechselnd vorwärts und rückwärts abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Vorwärts abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Rückwärts abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Benachbarte Bilder beim Abspielen überblenden</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Gewichtung der Überblendung benachbarter Bilder</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Player auf die Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Sequenz-Player schließen</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>StencilQualityFast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stencil Painter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenaustausch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrekturen speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meine Korrekturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrekturen laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen bestehende Korrekturen wirklich überschrieben werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_QUORREL</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_QUORREL</source>
        <translation>Bearbeitetes Bild</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Bearbeitetes Bild verwerfen und das Original behalten</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Bearbeitetes Bild übernehmen</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Übersicht des Bildausschnitts zeigen</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Beide Bilder gemeinsam vergrößern</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Vergrößerung des Vergleichs</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Geteilte Ansicht</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Nur das Original</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Nur das Ergebnis</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Originalpixel</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texturauswahl</translation>
    </message>
</context>
<context>
    <name>CTimelineLabel</name>
    <message>
        <source>Zeitindex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie einen Zeitindex ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linke Begrenzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie eine linke Begrenzung ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechte Begrenzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie eine rechte Begrenzung ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoDockWidget</name>
    <message>
        <source>FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Video Window FPS</source>
        <translation>Bildrate des Videos in Bildern pro Sekunde</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>Videoqualität:</translation>
    </message>
    <message>
        <source>Video Artefact:</source>
        <translation>Artefakte:</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überschrift GPU Codec</source>
        <translation>GPU-Codec</translation>
    </message>
    <message>
        <source>Information GPU Codec</source>
        <translation>Dieser Codec kodiert auf der Grafikkarte. Er ist schneller, wird aber nicht von jeder Grafikkarte oder jedem Treiber unterstützt.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel FPS zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Ziel FPS wirklich zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel Einstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Ziel Einstellungen wirklich zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Video Window Speichern</source>
        <translation>Bearbeitetes Video speichern</translation>
    </message>
    <message>
        <source>Video Codec 0</source>
        <translation>H.264 (MP4)</translation>
    </message>
    <message>
        <source>Video Codec 4</source>
        <translation>H.264 GPU (MP4)</translation>
    </message>
    <message>
        <source>Video Codec 3</source>
        <translation>H.265 (MP4)</translation>
    </message>
    <message>
        <source>Video Codec 5</source>
        <translation>H.265 GPU (MP4)</translation>
    </message>
    <message>
        <source>Video Codec 2</source>
        <translation>AV1 (MKV)</translation>
    </message>
    <message>
        <source>Video Codec 6</source>
        <translation>AV1 GPU (MKV)</translation>
    </message>
    <message>
        <source>Video Codec 7</source>
        <translation>VP9 (MKV)</translation>
    </message>
    <message>
        <source>Video Codec 1</source>
        <translation>Unkomprimiert (AVI)</translation>
    </message>
    <message>
        <source>Video Quality Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Video Quality BestBetter</source>
        <translation>Beste bis bessere</translation>
    </message>
    <message>
        <source>Video Quality Better</source>
        <translation>Bessere</translation>
    </message>
    <message>
        <source>Video Quality BetterNormal</source>
        <translation>Bessere bis normale</translation>
    </message>
    <message>
        <source>Video Quality Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Video Quality NormalLow</source>
        <translation>Normale bis niedrige</translation>
    </message>
    <message>
        <source>Video Quality Low</source>
        <translation>Niedrige</translation>
    </message>
    <message>
        <source>Video Quality LowLowest</source>
        <translation>Niedrige bis niedrigste</translation>
    </message>
    <message>
        <source>Video Quality Lowest</source>
        <translation>Niedrigste</translation>
    </message>
    <message>
        <source>Video Artefact Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Video Artefact Slight</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Video Artefact Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Video Artefact Intensive</source>
        <translation>Intensiv</translation>
    </message>
    <message>
        <source>Video Artefact Maximal</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>tooltip Video Window Quellvideo Abspielen</source>
        <translation>Quellvideo abspielen</translation>
    </message>
    <message>
        <source>tooltip Video Window Zielvideo Abspielen</source>
        <translation>Bearbeitetes Video abspielen</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipX</source>
        <translation>Video waagerecht spiegeln</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipY</source>
        <translation>Video senkrecht spiegeln</translation>
    </message>
    <message>
        <source>tooltip Video Window Ziel FPS zurücksetzen</source>
        <translation>Ziel-Bildrate zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Video Window Reset Destination Settings</source>
        <translation>Zieleinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Audio</source>
        <translation>Ton des Quellvideos übernehmen</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Metadata</source>
        <translation>Metadaten des Quellvideos übernehmen</translation>
    </message>
    <message>
        <source>tooltip Expand Timeline</source>
        <translation>Zeitleiste aufklappen</translation>
    </message>
    <message>
        <source>tooltip Video Window Codec</source>
        <translation>Codec und Container des gespeicherten Videos</translation>
    </message>
    <message>
        <source>tooltip Video Window Quality</source>
        <translation>Qualität des gespeicherten Videos: höher gibt größere Dateien</translation>
    </message>
    <message>
        <source>tooltip Video Window Artefact</source>
        <translation>Wie stark Kompressionsartefakte verringert werden</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Layer einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Layer-Datei kann nicht gelesen werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Layer-Datei kann nicht geschrieben werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Layer Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layer Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Layer Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layer Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Color Adjust Window Display Controls Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Display Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>Color Adjust Window Histogramm Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color HSL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>Color Adjust Window Radar Control Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Radar Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window 1-Zu-1 Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilmType</name>
    <message>
        <source>Kein Filmtyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbnegativ warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diafilm brillant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinofilm kühl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verblasste Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzweiß klassisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzweiß hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbnegativ neutral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbnegativ Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbnegativ kräftig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diafilm natürlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diafilm warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinofilm warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinofilm Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sofortbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sofortbild kühl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urlaubsfilm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billigfilm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überlagert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleichbad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzweiß weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzweiß Rotfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzweiß Grünfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzweiß grobkörnig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokumentarfilm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blaudruck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selentonung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrarot Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchtende Aura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebelmorgen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sommerhitze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarnacht</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation type="unfinished">Text löschen</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über dieses Programm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Varianten in einer kompakten Liste zeigen</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Alle Varianten entfernen und neu beginnen</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Varianten-Browser schließen</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client Version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Speicherfehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe quorrel Browser</source>
        <translation>Im Ordner gefundene Belichtungsreihe; Doppelklick auf die Vorschau öffnet sie</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe quorrel</source>
        <translation>Im Quellordner gefundene Belichtungsreihe; Rechtsklick zum Bearbeiten</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht fusioniert werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>geschätze Restzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Post-Processing Preset gewählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei konnte nicht gespeichert werden:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Auflösung: %1 x %2 Pixel&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Die Stapelverarbeitung wird gestartet</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größenfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe voll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu dunkel oder zu hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webp 8-Bit (*.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Ordner wählen, dessen Bilder verarbeitet werden</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Auch die Unterordner des Quellordners durchsuchen</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Ordner wählen, in den die Ergebnisse geschrieben werden</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Das HDR-Verfahren, mit dem jede Reihe zusammengeführt wird</translation>
    </message>
    <message>
        <source>PP Voreinstellung Quorrel:</source>
        <translation>Voreinstellung:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Die Nachbearbeitungs-Voreinstellung für jede Reihe</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-Grad-Panorama</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Die Bilder als 360-Grad-Panoramen behandeln</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Jedes Ergebnis automatisch optimieren</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Die im Quellordner gefundenen Reihen; Rechtsklick auf eine Reihe zum Bearbeiten</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Alle deaktivieren</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>1-Bild-Reihen entfernen</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext quorrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext quorrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung beendet. Gespeicherte Ergebnisse: %1, Zielordner: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlgeschlagen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kleiner als 500 Pixel (%1 x %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu wenig Arbeitsspeicher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilder einer Szene wurden auf %1 Belichtungsreihen verteilt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht übernommen:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Größe des Ergebnistextes</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Textgröße: klein</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Textgröße: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Textgröße: groß</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Textgröße: sehr groß</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Den Benchmark verlassen</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Aufnahmeort in Google Maps im Webbrowser zeigen</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPresets</source>
        <translation>HDR-Gewichtungsvorgaben</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Fertige Gewichtungen der Belichtungsreihenbilder für die Zusammenführung</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Dieses Bild in die Zusammenführung aufnehmen oder auslassen</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRExposureDockWidget quorrel</source>
        <translation>Belichtungsreihe: die Bilder der Reihe, ihre Belichtungswerte und Gewichte</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Gleiche Gewichte</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Nach Luminanz</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Nach Kongruenz</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Nach Luminanz und Kongruenz</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Bild der Belichtungsreihe</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Gewichtungsbild: helle Bereiche zählen bei der Zusammenführung mehr</translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Dieses Bild wurde aus den anderen berechnet, nicht mit der Kamera aufgenommen</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Wie stark dieses Bild insgesamt in die Zusammenführung eingeht</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Belichtungswert (EV) dieses Bildes im Verhältnis zu den anderen</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Verlaufsvorgabe auswählen</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Diesen Verlauf verwenden</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Standardmäßig kein Korn</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Korn standardmäßig verwenden</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Kornstil auswählen</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Welchen Kornstil bevorzugen Sie?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Ohne Korn</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Mit Korn</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Standardmäßig kein Korn</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Korn standardmäßig verwenden</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Luminanz zeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Rotkanal zeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Grünkanal zeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Blaukanal zeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Kumulatives Histogramm zeigen</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Verlauf löschen?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Wollen Sie alle Verlaufseinträge endgültig löschen?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 - %3 Megapixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kameradaten: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinzugefügt: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Zoomfaktor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>größer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Anzeigequalität: glatte oder schnelle Vorschau</translation>
    </message>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Einstellungen können nicht gespeichert werden: %1 ist nicht beschreibbar.</source>
        <translation>Einstellungen können nicht gespeichert werden: %1 ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>Übergabedatei abgelehnt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportdatei oder Exportordner fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ungültige Exportdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportordner existiert nicht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 8-Bit .webp gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Videoeinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorrel-Brimvale Projektdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Brimvale&apos;-Produktfamilie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Brimvale&apos;-Produktfamilie für die Übertragung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon Menu Aufruf</source>
        <translation>Addon-Menü</translation>
    </message>
    <message>
        <source>Addon Menu Aufruf nur möglich, wenn ein Bild geladen ist.</source>
        <translation>Das Addon-Menü ist nur verfügbar, wenn ein Bild geladen ist.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Addon-Information</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Belichtungsreihenanalyse</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Unscharfe Bilder deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Bilder mit Belichtungsproblemen deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll das Addon &quot;%1&quot; installiert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte laden Sie nur Videodateien ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte nur eine Video-Datei einladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MeinBild</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quorrel brimvale Einzelbild laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelles Bild ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Akzeptieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composingbild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composingbild speichern Warnung</source>
        <translation>Composingbild speichern?</translation>
    </message>
    <message>
        <source>Mein Composingbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Peaking Maske</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus-Peaking Maske speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektversion ist nicht kompatibel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt konnte nicht geladen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo-Wiederherstellung</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MeinProjekt</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videoframe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kann nicht als Exportordner verwendet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht an die Host-Anwendung zurückgegeben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen können nur als TIF (8 Bit) oder TIFF (16 Bit) exportiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erneut speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte aus Focus-Fusion kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Tiefenkarte aus der Focus-Fusion kopiert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicher Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für hohe Videoauflösungen wird eine große Menge Arbeitsspeicher benötigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videodatei öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Videodatei konnte nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Programm ffmpeg wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Video konnte nicht in eine Bildsequenz umgewandelt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner kann nicht angelegt werden: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomepageURL NEUTRAL</source>
        <translation>https://www.quorrel.app</translation>
    </message>
    <message>
        <source>Die Seite kann nicht geschrieben werden: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Video kann nicht geschrieben werden: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist kein Hilfedokument installiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Stile...</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Schriftgröße...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schriftart...</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Standardschrift</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Dateiformat kann auf diesem System nicht geschrieben werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Dateiendung, nichts gespeichert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Meine Kurve</translation>
    </message>
    <message>
        <source>Mein Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video einladen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videoframe speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panoramabetrachter</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW-Einstellungen</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Videoanleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Tastenkürzel...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe/HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Angaben wurden nicht geöffnet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Ordner)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (kein bekannter Dateityp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (nicht gefunden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deaktiviert - erfordert %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deaktiviert - veränderte Dateien wurden festgestellt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation type="unfinished">Die Analyse hat jedes aktive Bild der Belichtungsreihe geprüft. Bilder mit Auffälligkeiten sind unten aufgeführt.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation type="unfinished">Nur ein Bild ist aktiv: es gibt nichts zu vergleichen.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation type="unfinished">Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>sehr dunkel</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>sehr hell</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>leicht unscharf</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>unscharf</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation type="unfinished">Bild Nr.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation type="unfinished">Mindestens ein Bild muss aktiv bleiben.</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>überbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>unterbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>erweitern</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>stark komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>stark erweitern</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>helles Licht</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>tiefer Schatten</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Kunstwerk</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>invertiert</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>flach</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>konstant niedrig</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Extreme abschneiden</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Lichter und Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>zentriert</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exif Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to 16-Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PrvLum Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminance Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biasframe Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darkframe Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatframe Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180° Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA + Erosion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drizzling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigma-Clipping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp-File handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Addon konnte nicht importiert werden. Es wurde nichts verändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Addon konnte nicht entfernt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced News Title</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Fenster schliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orderpage URL</source>
        <translation>CODE_ORDERPAGEURL</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Stil 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Stil 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Stil 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Stil 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Stil 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Stil 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Stil 7</translation>
    </message>
    <message>
        <source>StyleSheet 8</source>
        <translation>Stil 8</translation>
    </message>
    <message>
        <source>StyleSheet 9</source>
        <translation>Stil 9</translation>
    </message>
    <message>
        <source>StyleSheet 10</source>
        <translation>Stil 10</translation>
    </message>
    <message>
        <source>StyleSheet 11</source>
        <translation>Stil 11</translation>
    </message>
    <message>
        <source>StyleSheet 12</source>
        <translation>Stil 12</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Schriftgröße 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Schriftgröße 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Schriftgröße 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Schriftgröße 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Schriftgröße 5</translation>
    </message>
    <message>
        <source>Die Version konnte nicht geprüft werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz laden...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung HDR 32-Bit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellbilder zuschneiden...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal spiegeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertikal spiegeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach links drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach rechts drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispielprojekte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (kein Bild)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (kein Video)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (ein Video öffnet nur allein)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Programm kann keine weiteren Starts empfangen: ein weiterer Start öffnet ein zweites Fenster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei (Ordner, Pipe oder Gerät)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu groß für eine Übergabedatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kann nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beschädigt oder unvollständig (Zeile %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enthält keine Übergabedaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ungültige Bildanzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Teile des Projekts konnten nicht geladen werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entwicklung, Ausrichtung und Geisterbilder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; existiert bereits. Möchten Sie sie ersetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist ein Quellbild der geöffneten Arbeit. Das Original wird unwiderruflich überschrieben. Trotzdem ersetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDROperatorDockWidget quorrel</source>
        <translation>HDR-Methoden: wie die Belichtungsreihe zu einem HDR-Bild zusammengeführt wird</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fusion HDR-Sums Groupbox</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR-Vorgaben</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Lokale Ausrichtung verwenden</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Tiefenkarte glätten</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Tiefenkarte erodieren</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>individuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Glättung der Zusammenführung</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Die Methode, die die Belichtungsreihe zusammenführt</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Die Art der Szene, auf die die Zusammenführung abgestimmt ist</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Wie die Belichtungen zusammengeführt werden</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums Groupbox</source>
        <translation>Anzahl der je Pixel kombinierten Belichtungen</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Fertige HDR-Einstellungen</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>RAW-Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Die Bilder Bereich für Bereich ausrichten</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Motiv der lokalen Ausrichtung</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Die Bilder bilden ein Panorama</translation>
    </message>
    <message>
        <source>DeGhost Gradient ComboBox</source>
        <translation>Verlaufsvorgabe für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip m_pDeGhostGradientLabel</source>
        <translation>Verläufe steuern die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Dynamikumfang des zusammengeführten Bildes</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Dynamikumfang des zusammengeführten Bildes in EV</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und das Bild an Lightroom zurückgeben</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und das Bild an Photoshop zurückgeben</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Abschließen und das Bild an Photoshop Elements zurückgeben</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Abbrechen und ohne Änderungen zur Host-Anwendung zurückkehren</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Gradation mit hohem Kontrast</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Ausgewogene Gradation</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Gradation mit verdichteten Tönen</translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Zusammenführung in 32-Bit-HDR</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Zusammenführung in 64-Bit-Ultra-HDR</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x3</source>
        <translation>Drei Belichtungen kombinieren</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x5</source>
        <translation>Fünf Belichtungen kombinieren</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x7</source>
        <translation>Sieben Belichtungen kombinieren</translation>
    </message>
    <message>
        <source>tooltip HDR-Fusion Razor Sharp</source>
        <translation>Messerscharfe Zusammenführung</translation>
    </message>
    <message>
        <source>Tooltip DeGhostGradientResetButton</source>
        <translation>Verläufe der Geisterbildkorrektur zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Verlaufsvorgabe 1 für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Verlaufsvorgabe 2 für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Verlaufsvorgabe 3 für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Verlaufsvorgabe 4 für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Verlaufsvorgabe 5 für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Verlaufsvorgabe 6 für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Verlaufsvorgabe 7 für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Verlaufsvorgabe 8 für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Nah und fern in der Tiefenkarte tauschen</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Glättet die Tiefenkarte</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Verkleinert die Bereiche der Tiefenkarte</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Tiefenkarte als Bild speichern</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeGhostGradient Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>DeGhostGradient Vollständig</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (intensiv)</source>
        <translation>Unterer Bildbereich (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (mittel)</source>
        <translation>Unterer Bildbereich (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (gering)</source>
        <translation>Unterer Bildbereich (gering)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (intensiv)</source>
        <translation>Oberer Bildbereich (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (mittel)</source>
        <translation>Oberer Bildbereich (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (gering)</source>
        <translation>Oberer Bildbereich (gering)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (intensiv)</source>
        <translation>Linker Bildbereich (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (mittel)</source>
        <translation>Linker Bildbereich (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (gering)</source>
        <translation>Linker Bildbereich (gering)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (intensiv)</source>
        <translation>Rechter Bildbereich (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (mittel)</source>
        <translation>Rechter Bildbereich (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (gering)</source>
        <translation>Rechter Bildbereich (gering)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (intensiv)</source>
        <translation>Zentraler Bildbereich (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (mittel)</source>
        <translation>Zentraler Bildbereich (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (gering)</source>
        <translation>Zentraler Bildbereich (gering)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (intensiv)</source>
        <translation>Bildrand (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (mittel)</source>
        <translation>Bildrand (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (gering)</source>
        <translation>Bildrand (gering)</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>Verlaufsminimum</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>HDR-Dynamik: wie stark die Zusammenführung den Dynamikumfang verdichtet</translation>
    </message>
    <message>
        <source>HDR Preset AI01 scharf</source>
        <translation>AI 1 scharf</translation>
    </message>
    <message>
        <source>HDR Preset AI01 normal</source>
        <translation>AI 1 normal</translation>
    </message>
    <message>
        <source>HDR Preset AI01 weich</source>
        <translation>AI 1 weich</translation>
    </message>
    <message>
        <source>HDR Preset AI01 sehr weich</source>
        <translation>AI 1 sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset AI02 scharf</source>
        <translation>AI 2 scharf</translation>
    </message>
    <message>
        <source>HDR Preset AI02 normal</source>
        <translation>AI 2 normal</translation>
    </message>
    <message>
        <source>HDR Preset AI02 weich</source>
        <translation>AI 2 weich</translation>
    </message>
    <message>
        <source>HDR Preset AI02 sehr weich</source>
        <translation>AI 2 sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Luminanzabstand scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Luminanzabstand normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Luminanzabstand weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Luminanzabstand sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Farbmix scharf</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Farbmix weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Farbmix sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Luminanzentropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Luminanzentropie weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Luminanzentropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminanz RGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminanz RGB weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminanz RGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Lineare Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Lineare Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Lineare Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Logarithmische Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Logarithmische Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Logarithmische Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Quadratische Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Quadratische Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Quadratische Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Sättigung scharf</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Sättigung weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Sättigung sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Absoluter Abstand scharf</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Absoluter Abstand normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Absoluter Abstand weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Absoluter Abstand sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail scharf</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>RGB-Detail scharf</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>RGB-Detail weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>RGB-Detail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGB absoluter Abstand scharf</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGB absoluter Abstand normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGB absoluter Abstand weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGB absoluter Abstand sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Maximale Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Maximale Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Maximale Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Maximale Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Fokus-Stack MSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Fokus-Stack MSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Fokus-Stack MSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Fokus-Stack MCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Fokus-Stack MCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Fokus-Stack MCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Fokus-Stack PMSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Fokus-Stack PMSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Fokus-Stack PMSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Fokus-Stack PMCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Fokus-Stack PMCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Fokus-Stack PMCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Fokus-Stack RGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Fokus-Stack RGB weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Fokus-Stack RGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Fokus-Stack Varianz scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Fokus-Stack Varianz weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Fokus-Stack Varianz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Fokus-Stack linear scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Fokus-Stack linear weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Fokus-Stack linear sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Fokus-Stack Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Fokus-Stack Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Fokus-Stack Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Details entfernen (Median) scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Details entfernen (Median) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Details entfernen (Median) weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Details zeigen (Luminanz) scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Details zeigen (Luminanz) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Details zeigen (Luminanz) weich</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Ausrichtung Auswahl</source>
        <translation>Wie die Bilder einer Belichtungsreihe vor der Fusion auf das Masterbild ausgerichtet werden: gar nicht, durch eine Verschiebung oder durch Verschiebung und Kamerarotation. Eine Stativreihe bleibt, wie sie ist. Eine neue Wahl richtet die geladene Reihe sofort aus; „keine Ausrichtung“ gilt ab dem nächsten Laden.</translation>
    </message>
    <message>
        <source>keine Ausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiebung und Kamerarotation korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Führt die Belichtungsreihe durch einen gewichteten Durchschnitt aller Belichtungen zusammen: natürlich und ruhig.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Größe des Bereichs, den der Effekt berücksichtigt, in Pixeln</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Verringert oder verstärkt die hellen und dunklen Säume an Kanten</translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Stärke der Rauschminderung</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Verschiebt die Stimmung zwischen Nacht und Tag</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Glättet die Übergänge des Effekts</translation>
    </message>
    <message>
        <source>hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Führt die Belichtungsreihe zusammen und bevorzugt an jeder Stelle die Belichtung mit den meisten Details.</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Englisch (GB)</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Englisch (US)</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Indian</source>
        <translation>Indisch</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Timline reduced</source>
        <translation>Kompakte Video-Zeitleiste</translation>
    </message>
    <message>
        <source>Tooltip TimelineReduced CheckBox</source>
        <translation>Video-Zeitleiste mit weniger Bedienelementen zeigen</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktivieren bei Programmstart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlustfreies Webp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Nach einer halben Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Nach einer Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisvideos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Ordner, in dem die Projektdialoge beginnen</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Ordner zum Laden von Belichtungsreihen</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Ordner zum Laden von Einzelbildern</translation>
    </message>
    <message>
        <source>PATH_RESULTVIDEOS</source>
        <translation>Ordner, in dem die Speicher- und Exportdialoge beginnen</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Ordner für Voreinstellungen und Pfaddateien</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma des HDR-Bildes</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Das HDR-Gamma bei der Bildanzeige anwenden</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupbox StatusBar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Statusleiste anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statusbar anzeigen/nicht anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Wann das Fortschrittsfenster erscheint</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Kompressionsstufe der Projektdateien</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Projektdateien auf allen Prozessorkernen komprimieren</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Die Undo-Stufen in den Projektdateien speichern</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Wie viele Undo-Stufen behalten werden</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Freier Speicherplatz, den die Undo-Stufen immer lassen</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Previewgröße</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schnell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Preview in voller Auflösung</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Kleine, schnelle Preview</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Größe des Preview-Bildes</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Dateiformat der Bilder, die an externe Programme übergeben werden</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Übergebene Dateien neben dem Ausgangsbild speichern</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Besteht die Datei schon, wird eine Nummer angehängt</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Dieses externe Programm kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Das externe Programm umbenennen</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Programmdatei des externen Editors</translation>
    </message>
    <message>
        <source>Pfade exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfade importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pExportExternalPathes</source>
        <translation>Die Pfade der externen Programme in einer Datei speichern</translation>
    </message>
    <message>
        <source>Tooltip m_pImportExternalPathes</source>
        <translation>Die Pfade der externen Programme aus einer Datei laden</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Höhere Qualitätseinstellungen brauchen mehr Rechenzeit.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Berechnungsqualität der Operatoren</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Form der Operator-Kernel</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Kernel-Vorschau</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extrem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Abtastrate der Operatoren</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Glättungsmodus der HDR-Verrechnung</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Belichtungskurve der HDR-Verrechnung</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Vorschau der Belichtungskurve</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Iterationen des Tonemappings</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Voreinstellung der Luminanzgewichte</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Gewicht von Rot</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Gewicht von Grün</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Gewicht von Blau</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Farbbild</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Luminanz des Farbbildes</translation>
    </message>
    <message>
        <source>Bereichsschutz und Masken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaskMode: Normal</source>
        <translation>Maskenmodus: normal</translation>
    </message>
    <message>
        <source>MaskMode: VR</source>
        <translation>Maskenmodus: VR</translation>
    </message>
    <message>
        <source>Tooltip m_pVRMaskComboBox</source>
        <translation>Wie Masken über Panoramen gelegt werden</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>JPEG-Qualität</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimierte JPEG-Dateien schreiben</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Progressive JPEG-Dateien schreiben</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LZW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Kompression der TIFF-Dateien</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Kompression der PNG-Dateien</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>PNG-Dateien mit Interlacing schreiben</translation>
    </message>
    <message>
        <source>Tooltip webp qualitaet</source>
        <translation>WebP-Qualität</translation>
    </message>
    <message>
        <source>Tooltip Verlustfreies Webp</source>
        <translation>Verlustfreie WebP-Dateien schreiben</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-Processing-Automatik</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Welches Bild nach dem Laden zuerst gezeigt wird</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent aktivieren bei Programmstart</source>
        <translation>Den Optimierungs-Assistenten beim Programmstart einschalten</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Die Körnungs-Engine mit dem Projekt zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Vor Aktionen fragen, die sich nicht rückgängig machen lassen</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Hinweise anzeigen</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Vor dem Öffnen der RAW-Entwicklung einen Undo-Punkt setzen</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Vor dem Öffnen des HDR-Painters einen Undo-Punkt setzen</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Vor dem Öffnen der Sensorfehlerkorrektur einen Undo-Punkt setzen</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Vor dem Öffnen des selektiven Zeichnens einen Undo-Punkt setzen</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Vor dem Öffnen des Farbmoduls einen Undo-Punkt setzen</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Beim Import die Bildvorbereitung anzeigen</translation>
    </message>
    <message>
        <source>Video-Einstellungen mit neuem Video zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip VideoSettingsReset CheckBox</source>
        <translation>Ein neu geladenes Video setzt die Videoeinstellungen zurück</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Einstellungen bestätigen und schließen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Änderungen verwerfen und schließen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm MAC quorrel</source>
        <translation>&lt;p&gt;&lt;b&gt;Programm&lt;/b&gt;&lt;br/&gt;Standardordner für Projekte, Ergebnisse und Voreinstellungen, das Anzeige-Gamma, die Sprache des Programms und die Nutzung von OpenCL.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Tooltips&lt;/b&gt;&lt;br/&gt;Die Hilfetexte unter dem Mauszeiger ein- oder ausschalten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;p&gt;&lt;b&gt;Projekte&lt;/b&gt;&lt;br/&gt;Stärkere Kompression macht Projektdateien kleiner und das Speichern langsamer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Rückgängig&lt;/b&gt;&lt;br/&gt;Rückgängig-Schritte können mit einem Projekt gespeichert werden; hier werden die Zahl der Schritte und der freie Speicherplatz begrenzt, den sie lassen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung quorrel</source>
        <translation>&lt;p&gt;&lt;b&gt;Berechnung&lt;/b&gt;&lt;br/&gt;Qualität, Kernelform und Abtastrate der Berechnung und die Gewichte, mit denen Rot, Grün und Blau die Luminanz bilden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;p&gt;&lt;b&gt;Speicherformate&lt;/b&gt;&lt;br/&gt;Qualität und Kompression der JPEG-, TIFF-, PNG- und WebP-Dateien, die das Programm schreibt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;p&gt;&lt;b&gt;Automatiken&lt;/b&gt;&lt;br/&gt;Was das Programm selbst tut: das erste angezeigte Bild, Sicherheitsfragen und Hinweise, automatische Rückgängig-Punkte und Zurücksetzungen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>Bitte starten Sie das Programm neu, damit die neue Sprache wirksam wird.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Achtung: Abtastrate Stufe 5 macht jede Berechnung deutlich langsamer.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Achtung: Abtastrate Stufe 6 macht jede Berechnung sehr viel langsamer.</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Path Export Filename</source>
        <translation>Meine Editorpfade.pth</translation>
    </message>
    <message>
        <source>Pfad-Einstellungen speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Pfad-Einstellungen konnten nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfad-Einstellungen importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei enthält keine Pfad-Einstellungen; nichts wurde geändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualitaet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panoramabetrachter</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Ansicht auf den Anfang zurücksetzen</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Panorama automatisch drehen</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Panoramabetrachter schließen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Senkrechte Mausbewegung umkehren</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Waagerechte Mausbewegung umkehren</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Position im Bild wählen</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Kurve in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Kurve aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>tooltip Decrease Button</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>tooltip Increase Button</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Waagerecht spiegeln</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Senkrecht spiegeln</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Kurve in einer Datei speichern</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Kurve aus einer Datei laden</translation>
    </message>
    <message>
        <source>Kurve speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kurve konnte nicht gespeichert werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Alle Effekte</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Verbessern</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Masken</translation>
    </message>
    <message>
        <source>m_pFilterAIAct</source>
        <translation>KI</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>LUT Name not usable</source>
        <translation>Dieser Name kann für einen LUT nicht verwendet werden.</translation>
    </message>
    <message>
        <source>ColorTones: Bereiche schützen</source>
        <translation>Bereiche schützen</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Datenbank: keine Auswahl</source>
        <translation type="vanished">Neuronales Netz: keine Auswahl</translation>
    </message>
    <message>
        <source>NN aktiv</source>
        <translation>Neuronales Netz aktiv</translation>
    </message>
    <message>
        <source>NN Auto Update UI</source>
        <translation type="vanished">Regler automatisch aktualisieren</translation>
    </message>
    <message>
        <source>NN Auto Update Image</source>
        <translation type="vanished">Bild automatisch aktualisieren</translation>
    </message>
    <message>
        <source>NN Auto Save Image</source>
        <translation type="vanished">Bild automatisch speichern</translation>
    </message>
    <message>
        <source>Train Network</source>
        <translation>Netz trainieren</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimizer: Bereiche schützen</source>
        <translation>Bereiche schützen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus-Peaking Title</source>
        <translation>Focus-Peaking</translation>
    </message>
    <message>
        <source>tooltip Focus-Peaking Area</source>
        <translation>Markiert die scharfen Kanten des Bildes, damit Sie sehen, wo die Schärfe liegt</translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking Reset</source>
        <translation>Focus-Peaking zurücksetzen</translation>
    </message>
    <message>
        <source>Focus Peaking</source>
        <translation>Focus-Peaking</translation>
    </message>
    <message>
        <source>tooltip FocusPeaking Button</source>
        <translation>Focus-Peaking-Markierungen zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking SaveMask</source>
        <translation>Focus-Peaking-Markierungen als Maskenbild speichern</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip FocusPeakingValue Slider</source>
        <translation>Kanten, die schärfer als diese Grenze sind, werden markiert</translation>
    </message>
    <message>
        <source>tooltip FocusPeaking Histogramm Label</source>
        <translation>Verteilung der Schärfe im Bild</translation>
    </message>
    <message>
        <source>LUT Title</source>
        <translation>LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Area</source>
        <translation>Farblooks aus 3D-LUT-Dateien (.cube)</translation>
    </message>
    <message>
        <source>tooltip LUT Image Label</source>
        <translation>Vorschau des gewählten LUT</translation>
    </message>
    <message>
        <source>LUT Balance Lichter Überschrift</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>LUT Balance Schatten Überschrift</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>LUT nicht lesbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein LUT vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es sind keine LUT Stile gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Browser</source>
        <translation>LUT-Browser</translation>
    </message>
    <message>
        <source>LUT Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My LUT Savename</source>
        <translation>Mein LUT</translation>
    </message>
    <message>
        <source>LUT neu erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Name create new</source>
        <translation>Neuer LUT</translation>
    </message>
    <message>
        <source>Das Ergebnis (%1 x %2) und das Bild der Serie (%3 x %4) sind verschieden groß; es wurde kein LUT erzeugt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Fotostil erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiname LUT from Difference</source>
        <translation>LUT aus Differenz</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT from Image Difference Infobox Überschrift</source>
        <translation>LUT aus Bilddifferenz</translation>
    </message>
    <message>
        <source>LUT from Image Difference Infobox Inhalt</source>
        <translation>Aus der Differenz zwischen Originalbild und fertigem Ergebnis wird ein LUT erzeugt. Speichern Sie ihn, um denselben Look auf andere Bilder anzuwenden.</translation>
    </message>
    <message>
        <source>Es ist kein LUT vorhanden, der als Hald-Bild gespeichert werden könnte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 Stuetzpunkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64 Stuetzpunkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256 Stuetzpunkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hald-Bild Groesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In welcher Groesse soll das Hald-Bild gespeichert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT als Hald-Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hald Bild zu LUT kovertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde kein gueltiges Hald Bild gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget quorrel VERSION_PRO</source>
        <translation>Finalisieren: Tone-Mapping, Effekte und Looks für das zusammengeführte Bild</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation> Änderungen werden in Echtzeit gezeigt.</translation>
    </message>
    <message>
        <source>NN Netzwerk einladen</source>
        <translation>Neuronales Netz laden</translation>
    </message>
    <message>
        <source>AI-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Netzwerk speichern</source>
        <translation>Neuronales Netz speichern</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-Processing-Effekte</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Effekte nach Namen durchsuchen</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Die auf das Bild angewandten Effekte, von oben nach unten</translation>
    </message>
    <message>
        <source>globale Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation>Stärke aller Effekte zusammen</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360°-Panoramamodus</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Radius im Bild zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Colortone Colorspace HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>Colortone Colorspace HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>LUT nichts ausgewählt</source>
        <translation>kein LUT ausgewählt</translation>
    </message>
    <message>
        <source>LUT message not loadable text</source>
        <translation>Die LUT-Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>LUT message lut file loaded: %1</source>
        <translation>LUT-Datei geladen: %1</translation>
    </message>
    <message>
        <source>LUT message size found: %1</source>
        <translation>Gefundene Größe: %1</translation>
    </message>
    <message>
        <source>LUT message allowed from 2 to %1</source>
        <translation>Erlaubt: von 2 bis %1</translation>
    </message>
    <message>
        <source>LUT message data lines found: %1 of %2</source>
        <translation>Gefundene Datenzeilen: %1 von %2</translation>
    </message>
    <message>
        <source>LUT not loadable headline</source>
        <translation>LUT kann nicht geladen werden</translation>
    </message>
    <message>
        <source>tooltip LUT SetDatabaseFolder Button</source>
        <translation>Ordner Ihrer LUT-Sammlung wählen</translation>
    </message>
    <message>
        <source>My LUT style</source>
        <translation>Mein LUT-Stil</translation>
    </message>
    <message>
        <source>LUT message no LUT</source>
        <translation>Es gibt keinen LUT zum Speichern.</translation>
    </message>
    <message>
        <source>LUT speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT message not saved: %1</source>
        <translation>LUT nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>LUT Add Database Dialog</source>
        <translation>Zur LUT-Datenbank hinzufügen</translation>
    </message>
    <message>
        <source>LUT Enter Name:</source>
        <translation>Name eingeben:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Preset löschen</source>
        <translation>LUT-Vorgabe löschen</translation>
    </message>
    <message>
        <source>LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?</source>
        <translation>Wollen Sie die ausgewählte Voreinstellung löschen?</translation>
    </message>
    <message>
        <source>LUT Datenbank-Pfad auswählen</source>
        <translation>LUT-Datenbankordner auswählen</translation>
    </message>
    <message>
        <source>LUT-Datei einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Filmtyp ist aktiv: Klick öffnet seine Einstellungen</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Filmtyp ausschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Optimierungs-Assistent ist aktiv: Klick öffnet ihn</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Optimierungs-Assistent ausschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>X Color ist aktiv: Klick öffnet seine Einstellungen</translation>
    </message>
    <message>
        <source>X Color aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>X Color ausschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Farbtonung ist aktiv: Klick öffnet ihre Einstellungen</translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Farbtonung ausschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Natürliches Korn ist aktiv: Klick öffnet seine Einstellungen</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Natürliches Korn ausschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Fraktales Korn ist aktiv: Klick öffnet seine Einstellungen</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Fraktales Korn ausschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea LUT Button</source>
        <translation>Ein LUT ist aktiv: Klick öffnet seine Einstellungen</translation>
    </message>
    <message>
        <source>LUT aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea LUT Clear Button</source>
        <translation>LUT ausschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea NN Button</source>
        <translation>Das neuronale Netz ist aktiv: Klick öffnet seine Einstellungen</translation>
    </message>
    <message>
        <source>tooltip InfoArea NN Clear Button</source>
        <translation>Neuronales Netz ausschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea FocusPeaking Button</source>
        <translation>Focus-Peaking ist aktiv: Klick öffnet seine Einstellungen</translation>
    </message>
    <message>
        <source>Focus-Peaking aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea FocusPeaking Clear Button</source>
        <translation>Focus-Peaking ausschalten</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Zeigt, welche Sonderfunktionen aktiv sind</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Deckkraft verändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben die Preset Deckkraft verändert. Diese wird nicht automatisch zurückgesetzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und das Bild an Lightroom zurückgeben</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und das Bild an Photoshop zurückgeben</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Abschließen und das Bild an Photoshop Elements zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Abbrechen und ohne Änderungen zur Host-Anwendung zurückkehren</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Anpassungen auf gewählte Bereiche des Bildes malen</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Optimierungs-Assistent für die gemalten Bereiche ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Fenster für lokale Anpassungen öffnen</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Lokale Anpassungen ein- oder ausschalten</translation>
    </message>
    <message>
        <source>ColorModule Title</source>
        <translation>Farbmodul</translation>
    </message>
    <message>
        <source>tooltip ColorModule</source>
        <translation>Einzelne Farben des Bildes anpassen</translation>
    </message>
    <message>
        <source>ColorModule öffnen</source>
        <translation>Farbmodul öffnen</translation>
    </message>
    <message>
        <source>tooltip ColorModule Öffnen</source>
        <translation>Farbmodul öffnen</translation>
    </message>
    <message>
        <source>tooltip ColorModule an/aus</source>
        <translation>Farbmodul ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Kratzer und Sensorstaub aus dem Bild entfernen</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Fenster zum Retuschieren von Kratzern und Sensorstaub öffnen</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Retusche ein- oder ausschalten</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>Die Einstellungen der RAW-Entwicklung wurden geändert.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>Auf diesem Bild sind lokale Anpassungen gemalt.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>Auf dieses Bild ist eine Retusche von Kratzern und Staub angewandt.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>SelectivePainter Video Info Title</source>
        <translation>Lokale Anpassungen in Videos</translation>
    </message>
    <message>
        <source>SelectivePainter Video Info Text</source>
        <translation>Lokale Anpassungen werden in jedem Bild des Videos an derselben Stelle angewandt.</translation>
    </message>
    <message>
        <source>Ergebnis übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Ergebnis hat nicht die volle Größe der Belichtungsreihe und wird nicht übernommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Lupenfenster zeigen</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Vergrößerte Ansicht des Bereichs unter der Maus. Mit %1 festhalten.</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Echtzeit-Wiedergabe</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Echtzeit-Wiedergabe ist nur im Vorschaumodus möglich.</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Eine animierte Webseite aus dem Bild erstellen</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Auf der Webseite gezeigter Titel</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Auf der Webseite gezeigter Autor</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Qualität der JPEG-Bilder der Animation</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Web-Animation in einem Ordner speichern</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Lichter, Mitteltöne und Schatten tönen</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Farbtonung zurücksetzen</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Stärke der Tonung</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Sättigung der Tönung</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Farbton der Tönung</translation>
    </message>
    <message>
        <source>Tooltip ColorTonesProtect Combobox</source>
        <translation>Bereiche, die die Tonung auslässt</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Filmtyp in einem Browser mit Vorschaubildern wählen</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Filmtyp zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Filmtyp vor den Effekten anwenden</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Filmtyp nach den Effekten anwenden</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Stärke des Filmtyps</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Menge des Filmkorns</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Gibt dem Bild den Look eines klassischen Filmmaterials</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Nach echtem Film modelliertes Korn</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Natürliches Korn zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Neues zufälliges Kornmuster</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Fraktales Korn zurücksetzen</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Filmempfindlichkeit: höhere ISO gibt stärkeres Korn</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Größe der Kornpartikel</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Stärke des fraktalen Korns</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Feinheit des fraktalen Korns</translation>
    </message>
    <message>
        <source>Tooltip GrainQuality ComboBox</source>
        <translation>Qualität der Kornberechnung</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Farbfilter der Schwarzweißumwandlung</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Stärke der Schwarzweißumwandlung</translation>
    </message>
    <message>
        <source>Luminanz-Blending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Luminanz-Blending</source>
        <translation>Ergebnis nach Helligkeit mit dem Original mischen</translation>
    </message>
    <message>
        <source>Tooltip Luminanz-Blending Reset</source>
        <translation>Luminanz-Blending zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip HSL Blend Slider</source>
        <translation>Stärke der Mischung</translation>
    </message>
    <message>
        <source>Tooltip Luminanz-Blending Combobox</source>
        <translation>Kanal, dem die Mischung folgt</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Wie das Licht beim Tone-Mapping geformt wird</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Schützt feine Details vor dem Tone-Mapping</translation>
    </message>
    <message>
        <source>NN Title</source>
        <translation>Neuronales Netz</translation>
    </message>
    <message>
        <source>Tooltip NN Reset</source>
        <translation type="vanished">Neuronales Netz zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip NN Active</source>
        <translation type="vanished">Neuronales Netz ein- oder ausschalten</translation>
    </message>
    <message>
        <source>tooltip NN Intensity Slider</source>
        <translation>Stärke des Looks des neuronalen Netzes</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Verbessert Tonwert, Klarheit und Farbe automatisch</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Varianten der Optimierung in einem Browser vergleichen</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Optimierungs-Assistent zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Stärke der Optimierung</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Art der Optimierung</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Alle Optimierungen einschalten</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Alle Optimierungen ausschalten</translation>
    </message>
    <message>
        <source>Tooltip OptimizeProtect Combobox</source>
        <translation>Bereiche, die die Optimierung auslässt</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Ermittelt die Struktur des Bildes für die Effekte</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Ermittelte Struktur zeigen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Keine Struktur</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Volle Struktur</translation>
    </message>
    <message>
        <source>0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Stärke der Struktur</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Glättung der Struktur</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Mischmodus in einem Browser mit Vorschaubildern wählen</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Deckkraft des Ebeneneffekts in Prozent</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Textur für diesen Regler wählen</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Änderungen dieses Reglers beim Ziehen in Echtzeit zeigen</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShProt: None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne leicht schützen</source>
        <translation>Hauttöne leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne schützen</source>
        <translation>Hauttöne schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne intensiv schützen</source>
        <translation>Hauttöne intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: nur Hauttöne zulassen</source>
        <translation>nur Hauttöne zulassen</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel leicht schützen</source>
        <translation>Blauen Himmel leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel schützen</source>
        <translation>Blauen Himmel schützen</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel intensiv schützen</source>
        <translation>Blauen Himmel intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: nur blauen Himmel zulassen</source>
        <translation>nur blauen Himmel zulassen</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün leicht schützen</source>
        <translation>Organisches Grün leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün schützen</source>
        <translation>Organisches Grün schützen</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün intensiv schützen</source>
        <translation>Organisches Grün intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: nur organisches Grün zulassen</source>
        <translation>nur organisches Grün zulassen</translation>
    </message>
    <message>
        <source>ShProt: 25% Glatte B. minimal</source>
        <translation>25% Glatte B. minimal</translation>
    </message>
    <message>
        <source>ShProt: 50% Glatte B. minimal</source>
        <translation>50% Glatte B. minimal</translation>
    </message>
    <message>
        <source>ShProt: 75% Glatte B. minimal</source>
        <translation>75% Glatte B. minimal</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche minimal schützen</source>
        <translation>Glatte Bereiche minimal schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche leicht schützen</source>
        <translation>Glatte Bereiche leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche schützen</source>
        <translation>Glatte Bereiche schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche stark schützen</source>
        <translation>Glatte Bereiche stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche intensiv schützen</source>
        <translation>Glatte Bereiche intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Details leicht schützen</source>
        <translation>Details leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Details schützen</source>
        <translation>Details schützen</translation>
    </message>
    <message>
        <source>ShProt: Details stark schützen</source>
        <translation>Details stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Farben leicht schützen</source>
        <translation>Farben leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Farben schützen</source>
        <translation>Farben schützen</translation>
    </message>
    <message>
        <source>ShProt: Farben intensiv schützen</source>
        <translation>Farben intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Grautöne leicht schützen</source>
        <translation>Grautöne leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Grautöne schützen</source>
        <translation>Grautöne schützen</translation>
    </message>
    <message>
        <source>ShProt: Grautöne intensiv schützen</source>
        <translation>Grautöne intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Tiefe Schatten schützen</source>
        <translation>Tiefe Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Schatten schützen</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Mitteltöne schützen</source>
        <translation>Mitteltöne schützen</translation>
    </message>
    <message>
        <source>ShProt: Lichter schützen</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Spitzlichter schützen</source>
        <translation>Spitzlichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Schatten + Lichter schützen</source>
        <translation>Schatten + Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Tiefe Schatten zulassen</source>
        <translation>Tiefe Schatten zulassen</translation>
    </message>
    <message>
        <source>ShProt: Schatten zulassen</source>
        <translation>Schatten zulassen</translation>
    </message>
    <message>
        <source>ShProt: Mitteltöne zulassen</source>
        <translation>Mitteltöne zulassen</translation>
    </message>
    <message>
        <source>ShProt: Lichter zulassen</source>
        <translation>Lichter zulassen</translation>
    </message>
    <message>
        <source>ShProt: Spitzlichter zulassen</source>
        <translation>Spitzlichter zulassen</translation>
    </message>
    <message>
        <source>ShProt: Zentrum leicht schützen</source>
        <translation>Zentrum leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Zentrum schützen</source>
        <translation>Zentrum schützen</translation>
    </message>
    <message>
        <source>ShProt: Zentrum intensiv schützen</source>
        <translation>Zentrum intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: ZentrumQ leicht schützen</source>
        <translation>ZentrumQ leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: ZentrumQ schützen</source>
        <translation>ZentrumQ schützen</translation>
    </message>
    <message>
        <source>ShProt: ZentrumQ intensiv schützen</source>
        <translation>ZentrumQ intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche leicht schützen</source>
        <translation>Randbereiche leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche schützen</source>
        <translation>Randbereiche schützen</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche intensiv schützen</source>
        <translation>Randbereiche intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: RandbereicheQ leicht schützen</source>
        <translation>RandbereicheQ leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: RandbereicheQ schützen</source>
        <translation>RandbereicheQ schützen</translation>
    </message>
    <message>
        <source>ShProt: RandbereicheQ intensiv schützen</source>
        <translation>RandbereicheQ intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand leicht schützen</source>
        <translation>Oberen Bildrand leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand schützen</source>
        <translation>Oberen Bildrand schützen</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand intensiv schützen</source>
        <translation>Oberen Bildrand intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand leicht schützen</source>
        <translation>Unteren Bildrand leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand schützen</source>
        <translation>Unteren Bildrand schützen</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand intensiv schützen</source>
        <translation>Unteren Bildrand intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand leicht schützen</source>
        <translation>Linken Bildrand leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand schützen</source>
        <translation>Linken Bildrand schützen</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand intensiv schützen</source>
        <translation>Linken Bildrand intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand leicht schützen</source>
        <translation>Rechten Bildrand leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand schützen</source>
        <translation>Rechten Bildrand schützen</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand intensiv schützen</source>
        <translation>Rechten Bildrand intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne leicht schützen</source>
        <translation>Glatte Bereiche + Hauttöne leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne schützen</source>
        <translation>Glatte Bereiche + Hauttöne schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne stark schützen</source>
        <translation>Glatte Bereiche + Hauttöne stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau leicht schützen</source>
        <translation>Glatte Bereiche + Himmelblau leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau schützen</source>
        <translation>Glatte Bereiche + Himmelblau schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau stark schützen</source>
        <translation>Glatte Bereiche + Himmelblau stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün leicht schützen</source>
        <translation>Glatte Bereiche + Organisches Grün leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün schützen</source>
        <translation>Glatte Bereiche + Organisches Grün schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün stark schützen</source>
        <translation>Glatte Bereiche + Organisches Grün stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum leicht schützen</source>
        <translation>Glatte Bereiche + Zentrum leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum schützen</source>
        <translation>Glatte Bereiche + Zentrum schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum stark schützen</source>
        <translation>Glatte Bereiche + Zentrum stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche leicht schützen</source>
        <translation>Glatte Bereiche + Randbereiche leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche schützen</source>
        <translation>Glatte Bereiche + Randbereiche schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche stark schützen</source>
        <translation>Glatte Bereiche + Randbereiche stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten leicht schützen</source>
        <translation>Glatte Bereiche + Schatten leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten schützen</source>
        <translation>Glatte Bereiche + Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten stark schützen</source>
        <translation>Glatte Bereiche + Schatten stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter leicht schützen</source>
        <translation>Glatte Bereiche + Lichter leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter schützen</source>
        <translation>Glatte Bereiche + Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter stark schützen</source>
        <translation>Glatte Bereiche + Lichter stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details leicht schützen</source>
        <translation>Glatte Bereiche + Details leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details schützen</source>
        <translation>Glatte Bereiche + Details schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details stark schützen</source>
        <translation>Glatte Bereiche + Details stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau leicht schützen</source>
        <translation>Hauttöne + Himmelblau leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau schützen</source>
        <translation>Hauttöne + Himmelblau schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau stark schützen</source>
        <translation>Hauttöne + Himmelblau stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün leicht schützen</source>
        <translation>Hauttöne + Organisches Grün leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün schützen</source>
        <translation>Hauttöne + Organisches Grün schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün stark schützen</source>
        <translation>Hauttöne + Organisches Grün stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum leicht schützen</source>
        <translation>Hauttöne + Zentrum leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum schützen</source>
        <translation>Hauttöne + Zentrum schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum stark schützen</source>
        <translation>Hauttöne + Zentrum stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche leicht schützen</source>
        <translation>Hauttöne + Randbereiche leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche schützen</source>
        <translation>Hauttöne + Randbereiche schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche stark schützen</source>
        <translation>Hauttöne + Randbereiche stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten leicht schützen</source>
        <translation>Hauttöne + Schatten leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten schützen</source>
        <translation>Hauttöne + Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten stark schützen</source>
        <translation>Hauttöne + Schatten stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter leicht schützen</source>
        <translation>Hauttöne + Lichter leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter schützen</source>
        <translation>Hauttöne + Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter stark schützen</source>
        <translation>Hauttöne + Lichter stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün leicht schützen</source>
        <translation>Himmelblau + Organisches Grün leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün schützen</source>
        <translation>Himmelblau + Organisches Grün schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün stark schützen</source>
        <translation>Himmelblau + Organisches Grün stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten leicht schützen</source>
        <translation>Himmelblau + Schatten leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten schützen</source>
        <translation>Himmelblau + Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten stark schützen</source>
        <translation>Himmelblau + Schatten stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter leicht schützen</source>
        <translation>Himmelblau + Lichter leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter schützen</source>
        <translation>Himmelblau + Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter stark schützen</source>
        <translation>Himmelblau + Lichter stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details leicht schützen</source>
        <translation>Himmelblau + Details leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details schützen</source>
        <translation>Himmelblau + Details schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details stark schützen</source>
        <translation>Himmelblau + Details stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben leicht schützen</source>
        <translation>Himmelblau + Oben leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben schützen</source>
        <translation>Himmelblau + Oben schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben stark schützen</source>
        <translation>Himmelblau + Oben stark schützen</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Farbtonung 1: warmes Sepia</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Farbtonung 2: kühles Blau</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Farbtonung 3: golden</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Farbtonung 4: Grün-Cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Farbtonung 5: Lila</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Farbtonung 6: Rosé</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Farbtonung 7: Cyan und Orange</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Farbtonung 8: neutrales Silber</translation>
    </message>
    <message>
        <source>GrainQuality 1 - körnig</source>
        <translation>Körnig</translation>
    </message>
    <message>
        <source>GrainQuality 2 - ausgewogen</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>GrainQuality 3 - fein</source>
        <translation>Fein</translation>
    </message>
    <message>
        <source>HSL Blend: RGB gleichmäßig</source>
        <translation>RGB gleichmäßig</translation>
    </message>
    <message>
        <source>HSL Blend: HSV Belichtung</source>
        <translation>HSV-Helligkeit</translation>
    </message>
    <message>
        <source>HSL Blend: HSL Belichtung</source>
        <translation>HSL-Helligkeit</translation>
    </message>
    <message>
        <source>HSL Blend: Luma</source>
        <translation>Luma</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Optimale Rauschminderung anwenden</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Stärke der Rauschminderung</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Optimalen Tonwert anwenden</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Stärke der Tonwertoptimierung</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Optimale Klarheit anwenden</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Stärke der Klarheit</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Optimale Farbdynamik anwenden</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Stärke der Farbdynamik</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Optimale Schärfung anwenden</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Stärke der Schärfung</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich kühl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: Farbenfroh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key Farbenfroh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT from Image</source>
        <translation>LUT aus Bild</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Finalisieren: die wichtigsten Werkzeuge für den letzten Schliff</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Expertenmodus: jeder Effekt und jede Einstellung</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Button</source>
        <translation>LUT zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip LUT from Image</source>
        <translation>Einen LUT aus der Differenz zwischen Original und Ergebnis erstellen</translation>
    </message>
    <message>
        <source>tooltip LUT Active Button</source>
        <translation>LUT ein- oder ausschalten</translation>
    </message>
    <message>
        <source>tooltip Creaste new Lut</source>
        <translation>Einen neuen LUT erstellen</translation>
    </message>
    <message>
        <source>tooltip LUT from file</source>
        <translation>Eine LUT-Datei (.cube) laden</translation>
    </message>
    <message>
        <source>tooltip LUT Prev Image Button</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>tooltip LUT Next Image Button</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>tooltip LUT Size17 Button</source>
        <translation>LUT mit 17 Stützpunkten</translation>
    </message>
    <message>
        <source>tooltip LUT Size25 Button</source>
        <translation>LUT mit 25 Stützpunkten</translation>
    </message>
    <message>
        <source>tooltip LUT Size32 Button</source>
        <translation>LUT mit 32 Stützpunkten</translation>
    </message>
    <message>
        <source>tooltip LUT Size64 Button</source>
        <translation>LUT mit 64 Stützpunkten</translation>
    </message>
    <message>
        <source>tooltip LUT Type1 Button</source>
        <translation>LUT-Typ 1</translation>
    </message>
    <message>
        <source>tooltip LUT Type2 Button</source>
        <translation>LUT-Typ 2</translation>
    </message>
    <message>
        <source>tooltip LUT Type3 Button</source>
        <translation>LUT-Typ 3</translation>
    </message>
    <message>
        <source>tooltip LUT Browser Button</source>
        <translation>LUT in einem Browser mit Vorschaubildern wählen</translation>
    </message>
    <message>
        <source>tooltip LUT AddDatabase Button</source>
        <translation>Diesen LUT zu Ihren LUT-Stilen hinzufügen</translation>
    </message>
    <message>
        <source>tooltip LUT DelDatabase Button</source>
        <translation>Diesen LUT aus Ihren LUT-Stilen entfernen</translation>
    </message>
    <message>
        <source>tooltip LUT Save Button</source>
        <translation>LUT als .cube-Datei speichern</translation>
    </message>
    <message>
        <source>tooltip LUT Save Hald Button</source>
        <translation>LUT als Hald-Bild speichern</translation>
    </message>
    <message>
        <source>tooltip LUT Layer Browser Button</source>
        <translation>Mischmodus in einem Browser mit Vorschaubildern wählen</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Parameter Button</source>
        <translation>LUT-Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip LUT parameter button</source>
        <translation>LUT-Einstellungen</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Balance Button</source>
        <translation>Farbbalance zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip LUT balance button</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Colortone Button</source>
        <translation>Farbtöne zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip LUT colortone button</source>
        <translation>Farbtöne</translation>
    </message>
    <message>
        <source>tooltip LUT Palette Sättigung Button</source>
        <translation>Sättigung jeder Farbe anpassen</translation>
    </message>
    <message>
        <source>tooltip LUT Palette Helligkeit Button</source>
        <translation>Helligkeit jeder Farbe anpassen</translation>
    </message>
    <message>
        <source>tooltip LUT Palette Kontrast Button</source>
        <translation>Kontrast jeder Farbe anpassen</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Protect Button</source>
        <translation>Geschützte Bereiche zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip LUT protect button</source>
        <translation>Geschützte Bereiche</translation>
    </message>
    <message>
        <source>Tooltip LUT Styles Combobox</source>
        <translation>Ihre gespeicherten LUT-Stile</translation>
    </message>
    <message>
        <source>Tooltip LUT Layermethod Combobox</source>
        <translation>Wie der LUT mit dem Bild gemischt wird</translation>
    </message>
    <message>
        <source>Tooltip LUT Colortone Colorspace Combobox</source>
        <translation>Farbraum der Tonung</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Die Tone-Mapper, die das HDR-Bild in ein betrachtbares Bild umsetzen</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 0 aktivieren</source>
        <translation>Alle Tone-Mapper zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 3 (AI) aktivieren</source>
        <translation>KI-Tone-Mapper zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 1 aktivieren</source>
        <translation>Die wichtigsten Tone-Mapper zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteTM priority 2 aktivieren</source>
        <translation>Die erweiterten Tone-Mapper zeigen</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Die Effekte, die Sie dem Bild hinzufügen können</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Alle Effekte zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Die wichtigsten Effekte zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Die erweiterten Effekte zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Die Spezialeffekte zeigen</translation>
    </message>
    <message>
        <source>tooltip LUT Intensity Slider</source>
        <translation>Stärke des LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Brightness Slider</source>
        <translation>Helligkeit des LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Contrast Slider</source>
        <translation>Kontrast des LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Saturation Slider</source>
        <translation>Sättigung des LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Compression Slider</source>
        <translation>Verdichtung der Töne des LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Whitepoint Slider</source>
        <translation>Weißpunkt des LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Blackpoint Slider</source>
        <translation>Schwarzpunkt des LUT</translation>
    </message>
    <message>
        <source>tooltip LUT balance black Slider</source>
        <translation>Schwarzwert</translation>
    </message>
    <message>
        <source>tooltip LUT balance white Slider</source>
        <translation>Weißwert</translation>
    </message>
    <message>
        <source>tooltip LUT balance red Slider</source>
        <translation>Rotanteil in den Mitteltönen</translation>
    </message>
    <message>
        <source>tooltip LUT balance green Slider</source>
        <translation>Grünanteil in den Mitteltönen</translation>
    </message>
    <message>
        <source>tooltip LUT balance blue Slider</source>
        <translation>Blauanteil in den Mitteltönen</translation>
    </message>
    <message>
        <source>tooltip LUT balance colortemp Slider</source>
        <translation>Farbtemperatur der Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip LUT balance hue Slider</source>
        <translation>Farbton der Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip LUT balance rybhue Slider</source>
        <translation>Farbton der Mitteltöne auf dem Farbkreis der Maler</translation>
    </message>
    <message>
        <source>tooltip LUT balance Shadow red Slider</source>
        <translation>Rotanteil in den Schatten</translation>
    </message>
    <message>
        <source>tooltip LUT balance Shadow green Slider</source>
        <translation>Grünanteil in den Schatten</translation>
    </message>
    <message>
        <source>tooltip LUT balance Shadow blue Slider</source>
        <translation>Blauanteil in den Schatten</translation>
    </message>
    <message>
        <source>tooltip LUT balance Shadow colortemp Slider</source>
        <translation>Farbtemperatur der Schatten</translation>
    </message>
    <message>
        <source>tooltip LUT balance shadow hue Slider</source>
        <translation>Farbton der Schatten</translation>
    </message>
    <message>
        <source>tooltip LUT balance shadow rybhue Slider</source>
        <translation>Farbton der Schatten auf dem Farbkreis der Maler</translation>
    </message>
    <message>
        <source>tooltip LUT balance Light red Slider</source>
        <translation>Rotanteil in den Lichtern</translation>
    </message>
    <message>
        <source>tooltip LUT balance Light green Slider</source>
        <translation>Grünanteil in den Lichtern</translation>
    </message>
    <message>
        <source>tooltip LUT balance Light blue Slider</source>
        <translation>Blauanteil in den Lichtern</translation>
    </message>
    <message>
        <source>tooltip LUT balance Light colortemp Slider</source>
        <translation>Farbtemperatur der Lichter</translation>
    </message>
    <message>
        <source>tooltip LUT balance light hue Slider</source>
        <translation>Farbton der Lichter</translation>
    </message>
    <message>
        <source>tooltip LUT balance light rybhue Slider</source>
        <translation>Farbton der Lichter auf dem Farbkreis der Maler</translation>
    </message>
    <message>
        <source>tooltip LUT colortone red Slider</source>
        <translation>Farbton der Rottöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone red Saturation Slider</source>
        <translation>Sättigung der Rottöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone red Brightness Slider</source>
        <translation>Helligkeit der Rottöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone red Contrast Slider</source>
        <translation>Kontrast der Rottöne</translation>
    </message>
    <message>
        <source>tooltip LUT balance yellow Slider</source>
        <translation>Gelbanteil</translation>
    </message>
    <message>
        <source>tooltip LUT colortone yellow Saturation Slider</source>
        <translation>Sättigung der Gelbtöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone yellow Brightness Slider</source>
        <translation>Helligkeit der Gelbtöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone yellow Contrast Slider</source>
        <translation>Kontrast der Gelbtöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone green Slider</source>
        <translation>Farbton der Grüntöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone green Saturation Slider</source>
        <translation>Sättigung der Grüntöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone green Brightness Slider</source>
        <translation>Helligkeit der Grüntöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone green Contrast Slider</source>
        <translation>Kontrast der Grüntöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone cyan Slider</source>
        <translation>Farbton der Cyantöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone cyan Saturation Slider</source>
        <translation>Sättigung der Cyantöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone cyan Brightness Slider</source>
        <translation>Helligkeit der Cyantöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone cyan Contrast Slider</source>
        <translation>Kontrast der Cyantöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone blue Slider</source>
        <translation>Farbton der Blautöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone blue Saturation Slider</source>
        <translation>Sättigung der Blautöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone blue Brightness Slider</source>
        <translation>Helligkeit der Blautöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone blue Contrast Slider</source>
        <translation>Kontrast der Blautöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone purple Slider</source>
        <translation>Farbton der Lilatöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone purple Saturation Slider</source>
        <translation>Sättigung der Lilatöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone purple Brightness Slider</source>
        <translation>Helligkeit der Lilatöne</translation>
    </message>
    <message>
        <source>tooltip LUT colortone purple Contrast Slider</source>
        <translation>Kontrast der Lilatöne</translation>
    </message>
    <message>
        <source>tooltip LUT protect lights Slider</source>
        <translation>Lichter vor dem LUT schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect midtones Slider</source>
        <translation>Mitteltöne vor dem LUT schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect shadows Slider</source>
        <translation>Schatten vor dem LUT schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect saturation Slider</source>
        <translation>Kräftige Farben vor dem LUT schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect skin Slider</source>
        <translation>Hauttöne vor dem LUT schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect sky Slider</source>
        <translation>Himmel vor dem LUT schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect sky organic</source>
        <translation>Organisches Grün vor dem LUT schützen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOn</source>
        <translation>Alle Bereiche öffnen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOff</source>
        <translation>Alle Bereiche schließen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Radar</source>
        <translation>Zeigen oder ausblenden: Lupe</translation>
    </message>
    <message>
        <source>tooltip PPToolbar PointOfInterest</source>
        <translation>Zeigen oder ausblenden: Bildpunkt von Interesse</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SuperSampling</source>
        <translation>Zeigen oder ausblenden: Supersampling</translation>
    </message>
    <message>
        <source>tooltip PPToolbar HDRProfile</source>
        <translation>Zeigen oder ausblenden: HDR-Profil</translation>
    </message>
    <message>
        <source>tooltip PPToolbar HDRAlgorithm</source>
        <translation>Zeigen oder ausblenden: HDR-Methode</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SuperResolution</source>
        <translation>Zeigen oder ausblenden: Superauflösung</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ExpertInfo</source>
        <translation>Zeigen oder ausblenden: Informations-Assistent</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SCA</source>
        <translation>Zeigen oder ausblenden: Chromatische Aberration</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Denoise</source>
        <translation>Zeigen oder ausblenden: Entrauschen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Tonemappinglist</source>
        <translation>Zeigen oder ausblenden: Tone-Mapping-Liste</translation>
    </message>
    <message>
        <source>tooltip PPToolbar GreyConversion</source>
        <translation>Zeigen oder ausblenden: Schwarzweißumwandlung</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Filmtypes</source>
        <translation>Zeigen oder ausblenden: Filmtypen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar MultipleTonemapping</source>
        <translation>Zeigen oder ausblenden: Mehrfaches Tone-Mapping</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Structure</source>
        <translation>Zeigen oder ausblenden: Struktur-Assistent</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Documents</source>
        <translation>Zeigen oder ausblenden: Dokumente</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Emotion</source>
        <translation>Zeigen oder ausblenden: Emotionen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Weather</source>
        <translation>Zeigen oder ausblenden: Wetter</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Underwater</source>
        <translation>Zeigen oder ausblenden: Unter Wasser</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Sharpen</source>
        <translation>Zeigen oder ausblenden: Schärfen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar XColor</source>
        <translation>Zeigen oder ausblenden: X Color</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Optimizer</source>
        <translation>Zeigen oder ausblenden: Optimierungs-Assistent</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ColorTones</source>
        <translation>Zeigen oder ausblenden: Farbtonung</translation>
    </message>
    <message>
        <source>tooltip PPToolbar VirtualDetail</source>
        <translation>Zeigen oder ausblenden: Virtuelle Details</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Grain</source>
        <translation>Zeigen oder ausblenden: Filmkorn</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SelectivePainter</source>
        <translation>Zeigen oder ausblenden: Lokale Anpassungen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ColorModule</source>
        <translation>Zeigen oder ausblenden: Farbmodul</translation>
    </message>
    <message>
        <source>tooltip PPToolbar LUT</source>
        <translation>Zeigen oder ausblenden: LUT-Looks</translation>
    </message>
    <message>
        <source>tooltip PPToolbar NeuralNetwork</source>
        <translation>Zeigen oder ausblenden: Neuronales Netz</translation>
    </message>
    <message>
        <source>tooltip PPToolbar StencilPainter</source>
        <translation>Zeigen oder ausblenden: Kratzer und Sensorstaub</translation>
    </message>
    <message>
        <source>tooltip PPToolbar FocusPeaking</source>
        <translation>Zeigen oder ausblenden: Focus-Peaking</translation>
    </message>
    <message>
        <source>tooltip PPToolbar MeasureModule</source>
        <translation>Zeigen oder ausblenden: Messmodul</translation>
    </message>
    <message>
        <source>tooltip PPToolbar WebAnim</source>
        <translation>Zeigen oder ausblenden: Web-Animationen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar VRML</source>
        <translation>Zeigen oder ausblenden: 3D-Ansicht</translation>
    </message>
    <message>
        <source>tooltip PPToolbar EffectList</source>
        <translation>Zeigen oder ausblenden: Effektliste</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ChoosenEffects</source>
        <translation>Zeigen oder ausblenden: Gewählte Effekte</translation>
    </message>
    <message>
        <source>tooltip PPToolbar EffectParams</source>
        <translation>Zeigen oder ausblenden: Einstellungen des gewählten Effekts</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace RGB</source>
        <translation>Korn im RGB-Farbraum</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace HSV</source>
        <translation>Korn im HSV-Farbraum</translation>
    </message>
    <message>
        <source>Tooltip GrainSpace HSL</source>
        <translation>Korn im HSL-Farbraum</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Natürliches Filmkorn nach dem Vorbild echten Films</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Form der Kornpartikel</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Korn über das ganze Bild</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Korn nur in den Lichtern</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Korn nur in den Schatten</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Korn in Lichtern und Schatten</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Fraktales Filmkorn</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Farbfilter zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Farbfilter: Weiß (kein Filter)</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Farbfilter: Rot</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Farbfilter: Orange</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Farbfilter: Gelb</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Farbfilter: Grün</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Farbfilter: Cyan</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Farbfilter: Blau</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Farbfilter: Violett</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Keine Struktur</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Struktur abgestimmt auf Landschaft</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Struktur abgestimmt auf Altstadt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Struktur abgestimmt auf Strand</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Struktur abgestimmt auf Blumen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Struktur abgestimmt auf Wald</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Struktur abgestimmt auf Wüste</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Struktur abgestimmt auf Schneeberge</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Struktur abgestimmt auf Schärfe</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Struktur abgestimmt auf Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Struktur abgestimmt auf Farbe</translation>
    </message>
    <message>
        <source>Tooltip GrainAnalogProtect Combobox</source>
        <translation>Bereiche, die das natürliche Korn auslässt</translation>
    </message>
    <message>
        <source>Tooltip GrainFraktalProtect Combobox</source>
        <translation>Bereiche, die das fraktale Korn auslässt</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doppelte Stärke</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Negativ Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratische Division</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hartes Licht</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Farbig abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Farbig nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lineares Licht</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Strahlendes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Harte Mischung</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflektieren</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euklidisch</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Farbe expandieren</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Farbe komprimieren</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Invers Addieren</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Schatten dominieren</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Mitteltöne dominieren</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Lichter dominieren</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Graustufen dominieren</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Farben dominieren</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>kein Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>kein Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>kein Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>helle Lichter</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>begrenzt Addieren</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Differenz Addieren</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV Sättigung</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV Geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV Minimum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV Maximum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV Minimum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV Maximum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL Sättigung</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL Geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL Minimum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL Maximum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL Minimum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL Maximum Farbe</translation>
    </message>
    <message>
        <source>Blendmode Luminanzdifferenz begrenzen</source>
        <translation>Luminanzdifferenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode Sättigungsdifferenz begrenzen</source>
        <translation>Sättigungsdifferenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode Neutralgrau erhalten</source>
        <translation>Neutralgrau erhalten</translation>
    </message>
    <message>
        <source>Blendmode RGB Differenz begrenzen</source>
        <translation>RGB Differenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode Rot Differenz begrenzen</source>
        <translation>Rot Differenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode Grün Differenz begrenzen</source>
        <translation>Grün Differenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode Blau Differenz begrenzen</source>
        <translation>Blau Differenz begrenzen</translation>
    </message>
    <message>
        <source>Blendmode Warme Töne schützen</source>
        <translation>Warme Töne schützen</translation>
    </message>
    <message>
        <source>Blendmode Nur warme Töne</source>
        <translation>Nur warme Töne</translation>
    </message>
    <message>
        <source>Blendmode Kühle Töne schützen</source>
        <translation>Kühle Töne schützen</translation>
    </message>
    <message>
        <source>Blendmode Nur Kühle Töne</source>
        <translation>Nur Kühle Töne</translation>
    </message>
    <message>
        <source>Blendmode Organisches Grün schützen</source>
        <translation>Organisches Grün schützen</translation>
    </message>
    <message>
        <source>Blendmode Nur Organisches Grün</source>
        <translation>Nur Organisches Grün</translation>
    </message>
    <message>
        <source>Blendmode Schatten/Midtone dominieren</source>
        <translation>Schatten/Midtone dominieren</translation>
    </message>
    <message>
        <source>Blendmode Midtone/Lichter dominieren</source>
        <translation>Midtone/Lichter dominieren</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten schuetzen</source>
        <translation>Tiefe Schatten schützen</translation>
    </message>
    <message>
        <source>Blendmode Schatten schuetzen</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>Blendmode Mitteltoene schuetzen</source>
        <translation>Mitteltöne schützen</translation>
    </message>
    <message>
        <source>Blendmode Lichter schuetzen</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter schuetzen</source>
        <translation>Helle Lichter schützen</translation>
    </message>
    <message>
        <source>Blendmode Rot-Blau Differenz tauschen</source>
        <translation>Rot-Blau Differenz tauschen</translation>
    </message>
    <message>
        <source>Blendmode Rot-Gruen Differenz tauschen</source>
        <translation>Rot-Grün Differenz tauschen</translation>
    </message>
    <message>
        <source>Blendmode Gruen-Blau Differenz tauschen</source>
        <translation>Grün-Blau Differenz tauschen</translation>
    </message>
    <message>
        <source>Blendmode Dreifache Stärke</source>
        <translation>Dreifache Stärke</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht Invers</source>
        <translation>Lineares Licht Invers</translation>
    </message>
    <message>
        <source>Blendmode Phoenix Strong</source>
        <translation>Phoenix Strong</translation>
    </message>
    <message>
        <source>Blendmode Division Invers</source>
        <translation>Division Invers</translation>
    </message>
    <message>
        <source>Blendmode Rot einmischen</source>
        <translation>Rot einmischen</translation>
    </message>
    <message>
        <source>Blendmode Gruen einmischen</source>
        <translation>Grün einmischen</translation>
    </message>
    <message>
        <source>Blendmode Blau einmischen</source>
        <translation>Blau einmischen</translation>
    </message>
    <message>
        <source>Blendmode Hell Multiplizieren</source>
        <translation>Hell Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren Invers</source>
        <translation>Invers Addieren Invers</translation>
    </message>
    <message>
        <source>Blendmode Komplementaer addieren</source>
        <translation>Komplementär addieren</translation>
    </message>
    <message>
        <source>Blendmode Logarithmisch</source>
        <translation>Logarithmisch</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln Invers</source>
        <translation>Farbig abwedeln Invers</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten Invers</source>
        <translation>Farbig nachbelichten Invers</translation>
    </message>
    <message>
        <source>Blendmode Farbe isolieren</source>
        <translation>Farbe isolieren</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Formen zeichnen und bearbeiten, die den Effekt begrenzen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Formen kopieren</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Kopierte Formen einfügen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Eine fertige Form wählen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Formen dieses Effekts löschen</translation>
    </message>
    <message>
        <source>leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>organisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>andere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LUT Export Hald</source>
        <translation>Hald exportieren</translation>
    </message>
    <message>
        <source>LUT parameter Areas</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>LUT balance Areas</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>LUT colortone Areas</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>LUT Palette Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>LUT Palette Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>LUT Palette Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LUT protect Areas</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>LUT Database</source>
        <translation>LUT-Datenbank</translation>
    </message>
    <message>
        <source>LUT Layermethod</source>
        <translation>Ebenenmethode</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN: Bereiche schützen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Improvement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Overfitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load NN Original Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load NN Original Image short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load NN Destination Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load NN Destination Image short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Trainingsbilder vergleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Bild(er)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSetDatabaseFolderButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN _LF+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN _LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN _L-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN _T2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN _T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN _L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN _E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN _E2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN _E3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN _A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN _A+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN _C%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN _T%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN _G%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN _P%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN _PS%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN none selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Datei enthält kein Netzwerk: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Browser: kein Bild geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN nicht lesbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Ueberschreiben nicht moeglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN System KI-Netzwerke koennen nicht ueberschrieben werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Add Database Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Ordner kann nicht angelegt werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Enter Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN ungültiger Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Loeschen nicht moeglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN System KI-Netzwerke koennen nicht geloescht werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Preset löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Wollen Sie das aktuell ausgewählte KI-Netzwerk löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Datei kann nicht gelöscht werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Datenbank-Pfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfad gesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der NN Datenbankpfad wurde gesetzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN keine gültige Bilddatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN message Datei konnte nicht als Bild erkannt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Bilder laden entfernt das aktuelle neuronale Netzwerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN message Bilder laden entfernt das aktuelle neuronale Netzwerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN kein aktuelles Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN message Laden Sie zuerst ein Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Trainingsbilder tauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Das tauschen der Trianingsbilder setzt das aktuelle Netzwerk zurück. Fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Vorher Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Nachher Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Vorher Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Nachher Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Trainingsbilder Vergleichsansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Trainingsbild Vorher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Trainingsbild Nachher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle AutoCheck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText AutoCheck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle OriginalImage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText OriginalImage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle DestinationImage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle TrainImageGridSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText TrainImageGridSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle Iter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText Iter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle Subdivide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText Subdivide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle DestSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText DestSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle LayerExtended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText LayerExtended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle Convolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText Convolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle Averages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText Averages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle Textures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText Textures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle PoolingContour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText PoolingContour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle PoolingScale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText PoolingScale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoTitle Fourer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNInfoText Fourier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN keine Bilder geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN message Laden Sie zuerst Trainigsbilder ein um ein KI Netzwerk zu trainieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Bildsequenz speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Bildsequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Train Neutral Network (ESC to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Improvement check title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Improvement check information text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Overfit check title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Overfit check information text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoPrecisionButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoDestSizeButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoExtendedLayerButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoSpecialButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionGradientButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionPoolingContourButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionPoolingScaleButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoAveragesButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionTextureButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoGridButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoFourierButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip NN Area no train</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNResetButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNTrainButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNActiveButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNAutoUpdateUIButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNAutoUpdateImageButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNAutoSaveImageButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip NNDatabase Browser Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip NN AddDatabase Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip NN Database Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip NN DelDatabase Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip NN Import Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip NN Export Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip NNProtect Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoIterButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNIter1Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNIter5Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNIter10Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNIter25Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNIter50Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNIter100Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNIter500Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip NN Iter Spinbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoSubdivideModeButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSubdivideMode1Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSubdivideMode2Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSubdivideMode3Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSubdivideMode4Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoCheckButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNCheckImprovementButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNCheckOverfittingButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoOriginalImageButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNGetOriginalImageButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNLoadOriginalImageButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNSaveOriginalImageButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNExchangeImagesButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoDestinationImageButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNGetDestinationImageButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNLoadDestinationImageButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNSaveDestinationImageButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNCompareTrainImagesButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoTrainImageGridSizeButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip NN m_pNNTrainImageGridSizeWidthSpinBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip NN m_pNNTrainImageGridSizeHeightSpinBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoSizeButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSizeChannelButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSize2Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSize3Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSize4Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSize5Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSize6Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSize7Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSize8Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSize9Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSize10Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSize11Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSize13Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSize15Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSize17Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pNNSize19Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI-Filter Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT der Nachbearbeitung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>Fügt die Effekte der zweiten Voreinstellung der ersten hinzu</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Voreinstellung A</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Voreinstellung B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Die erste zu kombinierende Voreinstellung</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Die zweite zu kombinierende Voreinstellung</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Die kombinierte Voreinstellung</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchfilter setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Es ist kein Bild geladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Keine Post-Processing-Voreinstellungen gefunden! Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset-Import</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>created with</source>
        <translation>erstellt mit</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MeinPreset</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget quorrel</source>
        <translation>Voreinstellungen: fertige Looks, mit einem Klick angewandt</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation> Zwei Voreinstellungen zu einer neuen kombinieren.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation> Voreinstellungen als Dateien importieren und exportieren.</translation>
    </message>
    <message>
        <source>Preset Title</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>keine Suchbegriffe</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht geschrieben werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Voreinstellungen nach Name oder Suchbegriff durchsuchen</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Voreinstellungen mit diesem Suchbegriff zeigen</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Klicken, um diese Voreinstellung anzuwenden</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nassplatte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rollfilm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vintage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pocket Kamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alte Zeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastiklinse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lomografie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamera Obscura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freestyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlbelichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Galerie erstellen</source>
        <translation>Eine Galerie aller gezeigten Voreinstellungen erstellen</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Die Voreinstellungen in einem Browser vergleichen</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Zwei Voreinstellungen zu einer neuen kombinieren</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Voreinstellungen aus einer Datei importieren</translation>
    </message>
    <message>
        <source>Tooltip Shop</source>
        <translation>Weitere Voreinstellungen im Shop</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Gewählte Voreinstellungen in eine Datei exportieren</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUORREL VERSION_PRO</source>
        <translation type="unfinished">Pro</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets mit mehr als %1 Operatoren:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Time elapsed: </source>
        <translation>Verstrichene Zeit: </translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation>Geschätzte Restzeit: </translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird ermittelt...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>Entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Entwicklung quorrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrekturbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Korrekturbilder Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darkframe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DarkFramePath LineEdit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DarkFrame PathSelect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatframe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip FlatFramePath LineEdit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip FlatFrame PathSelect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Profil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Profile Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation type="unfinished">RAW-Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation type="unfinished">Lokale Ausrichtung verwenden</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation type="unfinished">Die Bilder Bereich für Bereich ausrichten</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation type="unfinished">Motiv der lokalen Ausrichtung</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation type="unfinished">Intensität</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation type="unfinished">Schärfe</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation type="unfinished">Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation type="unfinished">Die Bilder bilden ein Panorama</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation type="unfinished">Verlaufsvorgabe 1 für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation type="unfinished">Verlaufsvorgabe 2 für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation type="unfinished">Verlaufsvorgabe 3 für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation type="unfinished">Verlaufsvorgabe 4 für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation type="unfinished">Verlaufsvorgabe 5 für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation type="unfinished">Verlaufsvorgabe 6 für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation type="unfinished">Verlaufsvorgabe 7 für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation type="unfinished">Verlaufsvorgabe 8 für die Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation type="unfinished">Verlauf</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation type="unfinished">Verlaufsminimum</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein RAW Profil ausgewaehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darkframe auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatframe auswaehlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow quorrel Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow quorrel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>[Menu]loadVideoAct</source>
        <translation>Video laden</translation>
    </message>
    <message>
        <source>[Menu]saveResultVideoAct</source>
        <translation>Ergebnisvideo speichern</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Ergebnisbild drucken</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Ergebnisbild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ergebnisbild senden an</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Wiederherstellungspunkt setzen</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Zum Wiederherstellungspunkt zurück</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>RAW-Anpassung</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Standard-Fensteranordnung wiederherstellen</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramm anzeigen</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>[Other]realtimeMode</source>
        <translation>Echtzeitmodus</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lupe feststellen</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Zur ersten Variante</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Ansicht zentrieren</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Diese Variante wählen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Diese Variante entfernen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Lücken schließen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Malen: hinzufügen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Malen: begrenzt hinzufügen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Malen: entfernen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Malen: begrenzt entfernen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Malen: glätten</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Farbe aufnehmen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinsel: füllen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinsel: Kanten folgen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Kleinerer Pinsel</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Größerer Pinsel</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusBFast</source>
        <translation>Viel kleinerer Pinsel</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusBFast</source>
        <translation>Viel größerer Pinsel</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Weniger Pinseldeckkraft</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Mehr Pinseldeckkraft</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Weniger Kantenerkennung</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Mehr Kantenerkennung</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Härterer Pinsel</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Weicherer Pinsel</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Maskendeckkraft umschalten</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Vorherige Form wählen</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Nächste Form wählen</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Gewählte Form löschen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Keine Umrisse zeigen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Umriss der gewählten Form zeigen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Alle Umrisse zeigen</translation>
    </message>
    <message>
        <source>[ColorModule]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[ColorModule]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[ColorModule]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[ColorModule]newLayer</source>
        <translation>Neue Ebene</translation>
    </message>
    <message>
        <source>[ColorModule]deleteLayer</source>
        <translation>Ebene löschen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer1</source>
        <translation>Ebene 1 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer2</source>
        <translation>Ebene 2 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer3</source>
        <translation>Ebene 3 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer4</source>
        <translation>Ebene 4 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer5</source>
        <translation>Ebene 5 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer6</source>
        <translation>Ebene 6 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer7</source>
        <translation>Ebene 7 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer8</source>
        <translation>Ebene 8 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer9</source>
        <translation>Ebene 9 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer10</source>
        <translation>Ebene 10 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerUp</source>
        <translation>Ebene nach oben</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerDown</source>
        <translation>Ebene nach unten</translation>
    </message>
    <message>
        <source>[ColorModule]pickSourceColor</source>
        <translation>Quellfarbe aufnehmen</translation>
    </message>
    <message>
        <source>[ColorModule]pickDestinationColor</source>
        <translation>Zielfarbe aufnehmen</translation>
    </message>
    <message>
        <source>[ColorModule]invertSelection</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>[ColorModule]showMask</source>
        <translation>Maske anzeigen</translation>
    </message>
    <message>
        <source>[ColorModule]saveMask</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>[ColorModule]copyToClipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>[ColorModule]pasteFromClipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>[ColorModule]resetLayer</source>
        <translation>Ebene zurücksetzen</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Bildansicht</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>RAW-Anpassung</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Variantenbrowser</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Selektiver Maler</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Geometrie-Maler</translation>
    </message>
    <message>
        <source>Category [ColorModule]</source>
        <translation>Farbanpassung</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Tastaturkürzel</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Liste im Webbrowser öffnen, um sie zu drucken</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Liste der Tastaturkürzel schließen</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Tastaturkürzel</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Einzelbild laden</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Bildsequenz laden</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Nutzungsstatistik</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Das Statistikfenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Klicken oder ziehen, um die Farbe der Oberfläche zu wählen</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Die gewählte Farbe der Oberfläche</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Helle Oberfläche verwenden</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Abgerundete Ecken für Bedienelemente verwenden</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Gewählten Stil übernehmen</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Zum vorherigen Stil zurückkehren</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Lebendig</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Dramatisch</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>HDR-Stil wählen</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Mit diesem Stil beginnen</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Undo-Punkt konnte nicht gelöscht werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Zu diesem Undo-Punkt zurückkehren</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Notiz dieses Undo-Punkts bearbeiten</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Diesen Undo-Punkt löschen</translation>
    </message>
    <message>
        <source>(%1 GB verfügbar)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Dieses Fenster bei jedem Start anzeigen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Willkommensfenster schließen</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LUTFile</name>
    <message>
        <source>Keine gewöhnliche Datei</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasureModule::CImageControls</name>
    <message>
        <source>Vergrößern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasureModule::CMeasureControls</name>
    <message>
        <source>Linie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasureModule::CPageControls</name>
    <message>
        <source>Element entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linie %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Elemente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasureModule::CRadarControls</name>
    <message>
        <source>Nur Raster</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasureModule::CTopControls</name>
    <message>
        <source>Neues Profil...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil öffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenzbild zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenzbild laden...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenz: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messmodul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte zuerst ein Profil anlegen oder öffnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; kann nicht geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Maske entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Entfernt die Maske, sodass die folgenden Effekte wieder auf das ganze Bild wirken.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Wie dieser Effekt mit dem Bild darunter gemischt wird</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Den Effekt auf gezeichnete Formen beschränken</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Maskiert die detailreichen, strukturierten Bereiche des Bildes.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Details</source>
        <translation>Wie viel Detail ein Bereich braucht, um maskiert zu werden</translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Maske glätten</source>
        <translation>Macht die Kanten der Maske weicher</translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Luminanz addieren</source>
        <translation>Fügt die Helligkeit des Bildes der Maske hinzu</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation>Vertauscht maskierte und nicht maskierte Bereiche</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation>Zeigt die Maske statt des Bildes</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Maske - Flächen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Maskiert die glatten Bereiche mit wenig Details wie Himmel oder Haut.</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>Flächen</translation>
    </message>
    <message>
        <source>tooltip NonDetails</source>
        <translation>Wie glatt ein Bereich sein muss, um maskiert zu werden</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Maskiert das Bild nach Helligkeit.</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Luminanz</source>
        <translation>Helligkeit, ab der die Maske beginnt</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Maskiert die stark farbigen Bereiche des Bildes.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sättigung</source>
        <translation>Stärke der Farben</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Maskiert die Bereiche einer gewählten Farbe.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Toleranz</source>
        <translation>Wie weit eine Farbe von der gewählten abweichen darf</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation>Die zu bearbeitende Farbe</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Maskiert die hellen Bereiche des Bildes.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter</source>
        <translation>Die hellen Töne des Bildes</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Maskiert die Mitteltöne des Bildes.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Mitteltöne</source>
        <translation>Die mittleren Töne des Bildes</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Maskiert die dunklen Bereiche des Bildes.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten</source>
        <translation>Die dunklen Töne des Bildes</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Maskiert das Bild nach seinem Rotanteil.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stärke</source>
        <translation>Stärke des Effekts</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Maskiert das Bild nach seinem Grünanteil.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Maskiert das Bild nach seinem Blauanteil.</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Maskiert die Töne zwischen einem Schwarzpunkt und einem Weißpunkt.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation>Töne darunter werden reines Schwarz</translation>
    </message>
    <message>
        <source>‰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weißpunkt</source>
        <translation>Töne darüber werden reines Weiß</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Maskiert das Bild über eine frei gezeichnete Gradationskurve.</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Eine Verlaufsmaske, wie ein Verlaufsfilter vor dem Objektiv.</translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Ausdehnung</source>
        <translation>Breite des Übergangs</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>breit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation>Wo der Effekt im Bild sitzt</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Eine runde Maske um einen gewählten Punkt.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Größe des Bereichs, den der Effekt berücksichtigt, in Pixeln</translation>
    </message>
    <message>
        <source>klein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Maskiert Hauttöne.</translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Hauttöne</source>
        <translation>Wie breit der Bereich maskierter Hauttöne ist</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation>Maskiert alles außer Hauttönen, sodass die folgenden Effekte die Haut nicht verändern.</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation>Maskiert die Himmelsfarben über einem Horizont.</translation>
    </message>
    <message>
        <source>Himmelsfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Himmelsfarben</source>
        <translation>Wie breit der Bereich maskierter Himmelsfarben ist</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Horizont</source>
        <translation>Der Horizont: die Maske bleibt darüber</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation>Maskiert das Grün von Gras und Laub.</translation>
    </message>
    <message>
        <source>Organisches Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Organisches Grün</source>
        <translation>Wie breit der Bereich maskierter Grüntöne ist</translation>
    </message>
    <message>
        <source>Maske (KI) - Tiefenkarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAIDepthmap</source>
        <translation>Maskiert das Bild nach Entfernung, geschätzt durch künstliche Intelligenz.</translation>
    </message>
    <message>
        <source>Maske (KI) - Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAISky</source>
        <translation>Maskiert den Himmel, erkannt durch künstliche Intelligenz.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Formt die Töne des Bildes mit einer frei gezeichneten Kurve.</translation>
    </message>
    <message>
        <source>tooltip Gradationskurve</source>
        <translation>Punkte ziehen, um die Töne zu ändern</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Eine Gradationskurve auf logarithmischer Skala, für die feine Steuerung der Schatten.</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Hellt das Bild in Belichtungswerten (EV) auf oder dunkelt es ab, wie die Belichtung der Kamera.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Belichtung</source>
        <translation>Belichtungsänderung in EV</translation>
    </message>
    <message>
        <source>EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Justieren</source>
        <translation>Feineinstellung der Belichtung</translation>
    </message>
    <message>
        <source>ev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Fügt dem Bild Filmkorn hinzu.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Körnung</source>
        <translation>Menge des Korns</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Glättet die Übergänge des Effekts</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation>Auf welche Töne der Effekt wirkt: Kurve ziehen</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Setzt Schwarz- und Weißpunkt automatisch, sodass der volle Tonwertumfang genutzt wird.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Setzt Schwarz- und Weißpunkt von Hand.</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Verschiebt Schatten, Mitteltöne und Lichter nach dem Anteil der Pixel in jedem Bereich.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Die Grundeinstellungen: Helligkeit, Kontrast und Gamma.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Helligkeit</source>
        <translation>Helligkeit des Bildes</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation>Unterschied zwischen Hell und Dunkel</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation>Hellt die Mitteltöne auf oder dunkelt sie ab</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Holt Lichter zurück und hellt Schatten auf.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter abschneiden</source>
        <translation>Anteil der hellsten Töne, die zu Weiß werden</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten abschneiden</source>
        <translation>Anteil der dunkelsten Töne, die zu Schwarz werden</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter anpassen</source>
        <translation>Dunkelt die Lichter ab oder hellt sie auf</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten anpassen</source>
        <translation>Hellt die Schatten auf oder dunkelt sie ab</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Verringert Rauschen durch Mitteln benachbarter Pixel.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schärfe</source>
        <translation>Wie viel Schärfe erhalten bleibt</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Entfernt einzelne helle und dunkle Punkte.</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Verringert Rauschen mit einem Medianfilter, der Kanten erhält.</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Verkleinert helle Bereiche und verstärkt dunkle Linien.</translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Vergrößert helle Bereiche und verdünnt dunkle Linien.</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Fügt feines Dithering gegen Streifen in weichen Verläufen hinzu.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Intensität</source>
        <translation>Stärke des Effekts</translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Füllt einzelne abweichende Pixel aus ihren Nachbarn.</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Grenzwert</source>
        <translation>Wie weit ein Pixel abweichen muss, um behandelt zu werden</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Iterationen</source>
        <translation>Wie oft der Filter läuft</translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Glätten</source>
        <translation>Glättet das Ergebnis</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Verringert Rauschen am stärksten in Flächen und am wenigsten an Kanten.</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Verringert Rauschen in mehreren sanften Durchgängen.</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Glättet Flächen wie Himmel und Wände.</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Holt feine Details zurück, die beim Entrauschen verloren gingen.</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Schärft Kanten entlang ihrer Gradienten ohne Säume.</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Konturen</source>
        <translation>Wie stark Kanten betont werden</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Qualität</source>
        <translation>Qualität der Berechnung: höher ist langsamer</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Mildert Rauschen entlang von Gradienten und erhält Kanten.</translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Schärft durch Verdoppeln der feinen Struktur des Bildes.</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Verringert Kompressionsartefakte wie JPEG-Blöcke.</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Korrektur</source>
        <translation>Stärke der Korrektur</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Streuung</source>
        <translation>Wie weit die Korrektur streut</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dither</source>
        <translation>Feines Dithering gegen Streifen</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Zeichnet die Bereiche einer gewählten Farbe weich.</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Glättet Rauschen im Himmel.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Himmelfarbe</source>
        <translation>Die zu glättende Himmelsfarbe</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Entfernt fleckiges Farbrauschen.</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Verringert Streifen aus dem Auslesen des Sensors.</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Verringert Farbrauschen und erhält Helligkeitsdetails.</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Zeichnet den Rot-, Grün- und Blaukanal getrennt weich.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rotanteil</source>
        <translation>Wirkung auf den Rotkanal</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Grünanteil</source>
        <translation>Wirkung auf den Grünkanal</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Blauanteil</source>
        <translation>Wirkung auf den Blaukanal</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Zeichnet das Bild weich und hält Kanten scharf.</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Zeichnet das Bild gleichmäßig weich.</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung (Farbe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSaturationSmooth</source>
        <translation>Zeichnet nur die Farben weich, nicht die Helligkeit.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Hält einen gewählten Punkt scharf und zeichnet zu den Rändern hin weich.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weichzeichnung</source>
        <translation>Stärke der Weichzeichnung</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Zentrum</source>
        <translation>Der Punkt, der scharf bleibt</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Lässt helle Bereiche weich leuchten.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Temperatur</source>
        <translation>Farbtemperatur des Lichts</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Zeichnet in eine Richtung weich, wie Bewegung.</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Leuchten</source>
        <translation>Wie hell die Weichzeichnung leuchtet</translation>
    </message>
    <message>
        <source>matt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Richtung</source>
        <translation>Richtung der Weichzeichnung: Linie ziehen</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Maskierung</source>
        <translation>Auf welche Töne die Weichzeichnung wirkt</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Schärft gegen Bewegungsunschärfe in einer Richtung.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Stärke der Schärfung</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Richtung der Bewegung: Linie ziehen</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>Auf welche Töne die Schärfung wirkt</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Ein weiches, träumerisches Leuchten um helle Bereiche.</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abdunkeln</source>
        <translation>Dunkelt das Bild unter dem Leuchten ab</translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Lässt Kanten wie Neonröhren leuchten.</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weichheit</source>
        <translation>Weichheit des Leuchtens</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Zeichnet den Hintergrund wie ein offenes Objektiv weich, mit geformten unscharfen Lichtern.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Typ</source>
        <translation>Art des Effekts</translation>
    </message>
    <message>
        <source>idx1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>idx7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Unschärfe</source>
        <translation>Stärke der Unschärfe</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Winkel</source>
        <translation>Winkel des Effekts</translation>
    </message>
    <message>
        <source>links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Leuchten</source>
        <translation>Wie hell der Effekt leuchtet</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Präzision</source>
        <translation>Genauigkeit der Berechnung: höher ist langsamer</translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Verwandelt helle Punkte in geformte Bokeh-Scheiben.</translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Zeichnet waagerecht weich.</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Leuchten</source>
        <translation>Wie hell die Weichzeichnung leuchtet</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Richtung</source>
        <translation>Länge der Weichzeichnung: Linie ziehen</translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Maskierung</source>
        <translation>Auf welche Töne die Weichzeichnung wirkt</translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Zeichnet senkrecht weich.</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Leuchten</source>
        <translation>Wie hell die Weichzeichnung leuchtet</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Richtung</source>
        <translation>Länge der Weichzeichnung: Linie ziehen</translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Maskierung</source>
        <translation>Auf welche Töne die Weichzeichnung wirkt</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Zeichnet kreisförmig um die Mitte weich, wie eine drehende Kamera.</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Länge</source>
        <translation>Länge der Weichzeichnung</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Winkel</source>
        <translation>Winkel der Drehung</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Gibt dem Bild einen weichen Prägelook, von einer Seite beleuchtet.</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbtonung</source>
        <translation>Stärke der Tönung</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtquelle</source>
        <translation>Woher das Licht kommt</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Eine leuchtende Korona an den Kanten, wie bei der Kirlian-Fotografie.</translation>
    </message>
    <message>
        <source>hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Länge</source>
        <translation>Länge des Effekts</translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Original</source>
        <translation>Wie viel vom Originalbild durchscheint</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Basis</source>
        <translation>Grundstärke des Effekts</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Kohäsion</source>
        <translation>Wie eng der Effekt den Kanten folgt</translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Unruhe</source>
        <translation>Wie unruhig der Effekt wirkt</translation>
    </message>
    <message>
        <source>klar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Lässt Flammen von den Kanten des Bildes aufsteigen.</translation>
    </message>
    <message>
        <source>Flammen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Flammen</source>
        <translation>Menge der Flammen</translation>
    </message>
    <message>
        <source>Hitze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Hitze</source>
        <translation>Farbe der Flammen von kühl bis heiß</translation>
    </message>
    <message>
        <source>heiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Aura</source>
        <translation>Leuchten um die Flammen</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Wind</source>
        <translation>Richtung und Stärke des Windes</translation>
    </message>
    <message>
        <source>LEER</source>
        <translation>(ungenutzt)</translation>
    </message>
    <message>
        <source>tooltip LEER</source>
        <translation>Dieser Regler hat keine Funktion</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Lässt Rauch von den Kanten des Bildes aufsteigen.</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dichte</source>
        <translation>Dichte des Rauchs</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Wirbel</source>
        <translation>Wie stark der Rauch wirbelt</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Variation</source>
        <translation>Zufällige Variation des Effekts</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Eine weiche Unschärfe, die entlang der Kanten fließt.</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Lässt das Bild entlang seiner Kanten wie Flüssigkeit fließen.</translation>
    </message>
    <message>
        <source>Randschatten ausgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceVignette</source>
        <translation>Hellt dunkle Bildecken auf, die das Objektiv verursacht.</translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Zeichnet über und unter einem scharfen Streifen weich, sodass die Szene wie eine Miniatur wirkt.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Breite</source>
        <translation>Breite des scharfen Streifens</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbe</source>
        <translation>Farbstärke des Effekts</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schärfegrenze</source>
        <translation>Wo der scharfe Streifen liegt: Linie ziehen</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Schärft das Bild.</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Lokaler Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Erhöht den Kontrast in kleinen Bereichen für mehr Tiefe.</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Lokaler Kontrast (Maske)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Lokaler Kontrast, auf die detailreichen Bereiche beschränkt.</translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Schleierblendung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Entfernt den milchigen Schleier, den Streulicht im Objektiv hinterlässt.</translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation>Gleicht ungleichmäßige Farbe über das Bild aus.</translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Lokale Kontur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Verstärkt die Umrisse von Formen.</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Farbkontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Erhöht den Kontrast zwischen benachbarten Farben.</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Setzt dunkle und helle Punkte für jeden Farbkanal.</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dunkelrot</source>
        <translation>Schwarzpunkt des Rotkanals</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Hellrot</source>
        <translation>Weißpunkt des Rotkanals</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dunkelgrün</source>
        <translation>Schwarzpunkt des Grünkanals</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Hellgrün</source>
        <translation>Weißpunkt des Grünkanals</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dunkelblau</source>
        <translation>Schwarzpunkt des Blaukanals</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Hellblau</source>
        <translation>Weißpunkt des Blaukanals</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Schwarzpunkt, Gamma und Weißpunkt für jeden Farbkanal.</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform SchwarzpunktR</source>
        <translation>Schwarzpunkt des Rotkanals</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform GammaR</source>
        <translation>Gamma des Rotkanals</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform WeißpunktR</source>
        <translation>Weißpunkt des Rotkanals</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform SchwarzpunktG</source>
        <translation>Schwarzpunkt des Grünkanals</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform GammaG</source>
        <translation>Gamma des Grünkanals</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform WeißpunktG</source>
        <translation>Weißpunkt des Grünkanals</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform SchwarzpunktB</source>
        <translation>Schwarzpunkt des Blaukanals</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform GammaB</source>
        <translation>Gamma des Blaukanals</translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform WeißpunktB</source>
        <translation>Weißpunkt des Blaukanals</translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Spreizt oder verengt jeden Farbkanal.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungR</source>
        <translation>Spreizung des Rotkanals</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungG</source>
        <translation>Spreizung des Grünkanals</translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungB</source>
        <translation>Spreizung des Blaukanals</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Lässt Farben kräftiger leuchten.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Verstärkt schwache Farben mehr als starke.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dynamik</source>
        <translation>Stärke der Dynamik</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance</source>
        <translation>Dynamik, die Hauttöne unverändert lässt.</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Tönt Lichter und Schatten getrennt (Split-Toning).</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter färben</source>
        <translation>Farbe der Lichter</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten färben</source>
        <translation>Farbe der Schatten</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Gamma für jeden Farbkanal.</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Rotanteil</source>
        <translation>Gamma des Rotkanals</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Grünanteil</source>
        <translation>Gamma des Grünkanals</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Blauanteil</source>
        <translation>Gamma des Blaukanals</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Verschiebt die Farben zwischen Gegenfarben.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Cyan-Rot</source>
        <translation>Verschiebung zwischen Cyan und Rot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Magenta-Grün</source>
        <translation>Verschiebung zwischen Magenta und Grün</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gelb-Blau</source>
        <translation>Verschiebung zwischen Gelb und Blau</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Mischt die Farbkanäle ineinander.</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rot-Grün</source>
        <translation>Mischung zwischen Rot und Grün</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rot-Blau</source>
        <translation>Mischung zwischen Rot und Blau</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Grün-Blau</source>
        <translation>Mischung zwischen Grün und Blau</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Mischt eine gewählte Farbe in das Bild.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Macht das Bild wärmer oder kühler.</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Ändert Farbton, Sättigung und Helligkeit des ganzen Bildes.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Farbton</source>
        <translation>Dreht alle Farbtöne</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI HSL Sättigung</source>
        <translation>Sättigung der Farben</translation>
    </message>
    <message>
        <source>tooltip LI HSL Belichtung</source>
        <translation>Helligkeit des Bildes</translation>
    </message>
    <message>
        <source>tooltip LI HSL Maskierung</source>
        <translation>Auf welche Töne die Änderung wirkt</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung (RYB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRYBHSL</source>
        <translation>Wie Farbton, Sättigung, Helligkeit, aber auf dem Farbkreis der Maler (Rot, Gelb, Blau).</translation>
    </message>
    <message>
        <source>Farbton RYB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI RYBHSL Farbton</source>
        <translation>Dreht alle Farbtöne auf dem Farbkreis der Maler</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Ändert nur eine gewählte Farbe.</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbton</source>
        <translation>Neuer Farbton der gewählten Farbe</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Sättigung</source>
        <translation>Sättigung der gewählten Farbe</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Belichtung</source>
        <translation>Helligkeit der gewählten Farbe</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Toleranz</source>
        <translation>Wie weit eine Farbe von der gewählten abweichen darf</translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbtonauswahl</source>
        <translation>Die zu ändernde Farbe</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Hellt dunkle Bereiche auf und verdichtet helle.</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Kompression</source>
        <translation>Wie stark der Tonwertumfang verdichtet wird</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Hellt acht Tonwertbereiche getrennt auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip tiefe Schatten</source>
        <translation>Die dunkelsten Töne</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip helle Schatten</source>
        <translation>Die helleren Schatten</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip dunkle Mitteltöne</source>
        <translation>Die dunkleren Mitteltöne</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip helle Mitteltöne</source>
        <translation>Die helleren Mitteltöne</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip dunkle Lichter</source>
        <translation>Die dunkleren Lichter</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip helle Lichter</source>
        <translation>Die hellsten Töne</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Eine Gradationskurve für jeden Farbkanal.</translation>
    </message>
    <message>
        <source>tooltip Rot</source>
        <translation>Kurve des Rotkanals</translation>
    </message>
    <message>
        <source>tooltip Grün</source>
        <translation>Kurve des Grünkanals</translation>
    </message>
    <message>
        <source>tooltip Blau</source>
        <translation>Kurve des Blaukanals</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Farbkanalkurven auf logarithmischer Skala.</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Erhöht den Kontrast nur in der Helligkeit und lässt die Farben, wie sie sind.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftAstroDetail</source>
        <translation>Gibt den Mitteltönen Prägnanz ohne harte Kanten.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Erhöht den Kontrast sanft über große Bereiche.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Arbeitet Details sanft heraus.</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation>Verstärkt Umrisse sanft.</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Ein starkes Leuchten, das den Farbkontrast erhöht.</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Hellt jeden Rand des Bildes getrennt auf oder dunkelt ihn ab.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Links</source>
        <translation>Licht am linken Rand</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rechts</source>
        <translation>Licht am rechten Rand</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Oben</source>
        <translation>Licht am oberen Rand</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Unten</source>
        <translation>Licht am unteren Rand</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Feines Korn aus fraktalem Rauschen.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ISO</source>
        <translation>Filmempfindlichkeit: höher gibt stärkeres Korn</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Zufall</source>
        <translation>Startwert des Zufallsmusters</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain</source>
        <translation>Fraktales Korn im HSV-Farbraum.</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain</source>
        <translation>Fraktales Korn im HSL-Farbraum.</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Korn nach dem Vorbild der Silberkristalle echten Films.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Größe</source>
        <translation>Größe des Korns</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain</source>
        <translation>Analoges Korn im HSV-Farbraum.</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain</source>
        <translation>Analoges Korn im HSL-Farbraum.</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Korrigiert Farbstiche Bereich für Bereich, für Mischlicht.</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation>Zieht die Farben des Bildes zu einem harmonischen Schema.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Himmelblau</source>
        <translation>Wie stark das Himmelblau erhalten bleibt</translation>
    </message>
    <message>
        <source>blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gefärbt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschema A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic</source>
        <translation>Farbschema A: warme und kühle Komplementärfarben.</translation>
    </message>
    <message>
        <source>Farbschema B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic</source>
        <translation>Farbschema B: benachbarte Farben.</translation>
    </message>
    <message>
        <source>Farbschema C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic</source>
        <translation>Farbschema C: drei gleichmäßig verteilte Farben.</translation>
    </message>
    <message>
        <source>Farbschema D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic</source>
        <translation>Farbschema D: eine Farbe in vielen Abstufungen.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Entfernt Farbsäume an Kanten.</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticAberration Radius</source>
        <translation>Breite der zu entfernenden Säume</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticAberration Schärfe</source>
        <translation>Wie viel Schärfe erhalten bleibt</translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Skaliert die Farbkanäle gegeneinander, um seitliche Farbsäume zu korrigieren.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Beugung Grün</source>
        <translation>Skalierung des Grünkanals</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Beugung Blau</source>
        <translation>Skalierung des Blaukanals</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Beugung Rot</source>
        <translation>Skalierung des Rotkanals</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Zoom</source>
        <translation>Vergrößerung der Korrektur</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Zentrum</source>
        <translation>Optische Mitte des Objektivs</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Setzt den Weißabgleich nach einer Farbe, die neutral sein soll.</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Spreizt die Töne auf den vollen Umfang von Schwarz bis Weiß.</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Spreizt jeden Farbkanal auf seinen vollen Umfang.</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten rot</source>
        <translation>Schatten des Rotkanals</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter rot</source>
        <translation>Lichter des Rotkanals</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten grün</source>
        <translation>Schatten des Grünkanals</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter grün</source>
        <translation>Lichter des Grünkanals</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten blau</source>
        <translation>Schatten des Blaukanals</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter blau</source>
        <translation>Lichter des Blaukanals</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Holt Zeichnung in fast ausgefressenen Lichtern zurück.</translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Gibt einem gewählten Bereich Licht, wie ein Aufhellblitz.</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtschärfe</source>
        <translation>Wie hart der Rand des Lichts ist</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Dunkelt die Ecken des Bildes ab oder hellt sie auf.</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Seitenverhältnis</source>
        <translation>Form der Vignette, vom Kreis bis zum Bildformat</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Hellt die Mitte auf und dunkelt die Ränder ab, oder umgekehrt.</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Mitte</source>
        <translation>Helligkeit der Mitte</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Ränder</source>
        <translation>Helligkeit der Ränder</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Aspekt</source>
        <translation>Form des belichteten Bereichs</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Ein Farbverlaufsfilter.</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Ein Grauverlaufsfilter.</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Wandelt das Bild in Schwarzweiß um und steuert, wie hell jede Farbe wird.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gelbanteil</source>
        <translation>Helligkeit der Gelbtöne in Schwarzweiß</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Cyananteil</source>
        <translation>Helligkeit der Cyantöne in Schwarzweiß</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Violettanteil</source>
        <translation>Helligkeit der Violetttöne in Schwarzweiß</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Wirkt wie ein Farbfilter vor dem Objektiv.</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Entfärbung</source>
        <translation>Wie viel Farbe entfernt wird</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Verschiebt den Farbton von sechs Farbbereichen getrennt.</translation>
    </message>
    <message>
        <source>tooltip Gelb</source>
        <translation>Änderung der Gelbtöne</translation>
    </message>
    <message>
        <source>tooltip Cyan</source>
        <translation>Änderung der Cyantöne</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Violett</source>
        <translation>Änderung der Violetttöne</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Hellt sechs Farbbereiche getrennt auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Dämpft die Farben wie mit grauer Tinte gedruckt.</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bleichung</source>
        <translation>Wie stark die Farben gebleicht werden</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Entfernt rote Augen durch Blitzlicht.</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Blendet das Originalbild wieder ein.</translation>
    </message>
    <message>
        <source>invers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Entsättigter, kontrastreicher Look der ausgelassenen Bleiche bei der Filmentwicklung.</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Schwarzweiß mit einer erhaltenen Farbe.</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Erhält alle Farben außer der gewählten.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Kehrt das Bild in ein Negativ um.</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Gibt dem Bild den Braunton alter Abzüge.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Passt acht Farbbereiche getrennt an.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Orange</source>
        <translation>Änderung der Orangetöne</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Königsblau</source>
        <translation>Änderung der tiefen Blautöne</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lila</source>
        <translation>Änderung der Lilatöne</translation>
    </message>
    <message>
        <source>tooltip Magenta</source>
        <translation>Änderung der Magentatöne</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Fügt farbiges Licht von einem Punkt hinzu, wie ein Reflektor.</translation>
    </message>
    <message>
        <source>Tonemapping Fattal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Tone-Mapping durch Verdichten starker Gradienten: viele Details, dramatischer Look.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtkompression</source>
        <translation>Wie stark die Lichter verdichtet werden</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Makrodetail</source>
        <translation>Detail großer Strukturen</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Mikrodetail</source>
        <translation>Detail feiner Strukturen</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Lässt das Bild wie unter Wasser aufgenommen wirken.</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Wassertiefe</source>
        <translation>Tiefe des Wassers</translation>
    </message>
    <message>
        <source>flach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Blendet ein Mandelbrot-Fraktal in das Bild.</translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FarbOffset</source>
        <translation>Farbversatz</translation>
    </message>
    <message>
        <source>tooltip FarbOffset</source>
        <translation>Verschiebt die Farben des Fraktals</translation>
    </message>
    <message>
        <source>FarbStreuung</source>
        <translation>Farbstreuung</translation>
    </message>
    <message>
        <source>tooltip FarbStreuung</source>
        <translation>Streuung der Farben des Fraktals</translation>
    </message>
    <message>
        <source>FarbTwirl</source>
        <translation>Farbwirbel</translation>
    </message>
    <message>
        <source>tooltip FarbTwirl</source>
        <translation>Wirbel der Farben des Fraktals</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Kantenglättung</translation>
    </message>
    <message>
        <source>tooltip Alias</source>
        <translation>Glättung der Kanten des Fraktals</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Verwandelt das Bild in ein Ölgemälde.</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Fügt einen Blitz hinzu.</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Energie</source>
        <translation>Helligkeit des Blitzes</translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Teilung</source>
        <translation>Wie stark sich der Blitz verzweigt</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Fügt dem Himmel einen Mond hinzu.</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Phase</source>
        <translation>Phase des Mondes</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vollmond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Fügt fallenden Regen hinzu.</translation>
    </message>
    <message>
        <source>tooltip Richtung</source>
        <translation>Richtung des Effekts</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Transparenz</source>
        <translation>Wie durchsichtig der Effekt ist</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Fügt fallenden Schnee hinzu.</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Fügt einen Regenbogen hinzu.</translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bogen links</source>
        <translation>Wo das linke Ende des Bogens ausblendet</translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bogen rechts</source>
        <translation>Wo das rechte Ende des Bogens ausblendet</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Fügt dem Himmel Polarlichter hinzu.</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Höhe</source>
        <translation>Höhe des Effekts</translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Fluktuation</source>
        <translation>Wie unruhig das Licht ist</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Variante</source>
        <translation>Variante des Musters</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Spiegelt das Bild in Wasser unter einem Horizont.</translation>
    </message>
    <message>
        <source>steil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Brechung</source>
        <translation>Kräuselung der Wasseroberfläche</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Fügt eine Nebelbank hinzu.</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur</source>
        <translation>Struktur des Effekts</translation>
    </message>
    <message>
        <source>Fotostil: Buttercream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Weicher, cremiger Pastell-Look.</translation>
    </message>
    <message>
        <source>Fotostil: Orton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Träumerisches Leuchten aus einem scharfen und einem unscharfen Bild übereinander.</translation>
    </message>
    <message>
        <source>Fotostil: Holga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>Look einer billigen Plastikkamera: weiche Ränder und Vignette.</translation>
    </message>
    <message>
        <source>Fotostil: Lomo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Satte Farben und dunkle Ecken der Lomo-Kamera.</translation>
    </message>
    <message>
        <source>Fotostil: Dragan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan</source>
        <translation>Rauer, kontrastreicher Porträtlook mit gedämpften Farben.</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Detail</source>
        <translation>Menge der Details</translation>
    </message>
    <message>
        <source>Fotostil: Lith-Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>Warmer, körniger Look von Lith-Abzügen aus der Dunkelkammer.</translation>
    </message>
    <message>
        <source>Fotostil: Infrarot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>Look von Infrarotfilm: helles Laub, dunkler Himmel.</translation>
    </message>
    <message>
        <source>Fotostil: High-Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>Heller, luftiger Look mit wenig Schatten.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bleichen</source>
        <translation>Wie stark das Bild gebleicht wird</translation>
    </message>
    <message>
        <source>Fotostil: Low-Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>Dunkler, stimmungsvoller Look mit wenig Lichtern.</translation>
    </message>
    <message>
        <source>Fotostil: Cross-Entwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Verschobene Farben von Film, der in der falschen Chemie entwickelt wurde.</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Vignette</source>
        <translation>Abdunklung der Ecken</translation>
    </message>
    <message>
        <source>Fotostil: Indian Summer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Warme Herbstfarben.</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation>Lässt das Foto alt und verblasst wirken.</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Alter</source>
        <translation>Wie alt das Foto wirkt</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Ändert das Licht auf eine andere Tageszeit.</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Uhrzeit</source>
        <translation>Tageszeit des Lichts</translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Ändert die Farben auf eine andere Jahreszeit.</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tag</source>
        <translation>Tag des Jahres</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Legt eine Stoffstruktur über das Bild.</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Feinheit</source>
        <translation>Feinheit der Struktur</translation>
    </message>
    <message>
        <source>grob</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Prägung</source>
        <translation>Tiefe der Prägung</translation>
    </message>
    <message>
        <source>Struktur (Leinen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation>Legt eine Leinwandstruktur über das Bild.</translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Legt eine rissige Oberfläche über das Bild.</translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Legt eine Steinstruktur über das Bild.</translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Legt eine Papierstruktur über das Bild.</translation>
    </message>
    <message>
        <source>Struktur (Feuerwerk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Fügt dem Himmel ein Feuerwerk hinzu.</translation>
    </message>
    <message>
        <source>Struktur (Wunderkerzen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler</source>
        <translation>Fügt Spuren von Wunderkerzen hinzu.</translation>
    </message>
    <message>
        <source>Struktur (Kaffeeflecken)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee</source>
        <translation>Fügt Kaffeeflecken hinzu, wie auf einem alten Abzug.</translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Fügt Staub und Flecken hinzu, wie auf einem alten Abzug.</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Legt ein zweites Bild über das Bild, wie eine Doppelbelichtung.</translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Setzt das Bild in den Rahmen eines Filmstreifens.</translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Projiziert ein Muster auf das Bild, wie Licht durch ein Fenster.</translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Perspektive</source>
        <translation>Perspektive der Projektion</translation>
    </message>
    <message>
        <source>tooltip Spiegelung</source>
        <translation>Spiegelt den Effekt</translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Eine strukturierte Vignette um das Bild.</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rundung</source>
        <translation>Wie rund die Ecken sind</translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Legt eine Metallstruktur über das Bild.</translation>
    </message>
    <message>
        <source>Struktur (Wellen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Legt ein Wellenmuster über das Bild.</translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Zerlegt das Bild in Puzzleteile.</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Verschiebt das Bild; was an einer Seite hinausgeht, kommt an der anderen zurück.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Horizontal</source>
        <translation>Waagerechter Betrag</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Vertikal</source>
        <translation>Senkrechter Betrag</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Spiegelt eine Bildhälfte auf die andere, von links nach rechts.</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Spiegelt eine Bildhälfte auf die andere, von oben nach unten.</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Verkleinert das Bild innerhalb des Rahmens.</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Dreht das Bild.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Twist</source>
        <translation>Wie stark sich die Mitte mehr dreht als die Ränder</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Dreht das Bild fein, sodass der Horizont gerade ist.</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bogenminuten</source>
        <translation>Drehwinkel in Bogenminuten</translation>
    </message>
    <message>
        <source>′</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Verdreht das Bild zu einem Wirbel.</translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Korrigiert stürzende Linien, zum Beispiel von Gebäuden.</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Trapez Horizontal</source>
        <translation>Waagerechte Trapezkorrektur</translation>
    </message>
    <message>
        <source>oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Trapez Vertikal</source>
        <translation>Senkrechte Trapezkorrektur</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenHorizontal</source>
        <translation>Waagerechte Streckung nach der Korrektur</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenVertikal</source>
        <translation>Senkrechte Streckung nach der Korrektur</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Kippt die Bildebene, um die Perspektive zu korrigieren.</translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Neigt das Bild seitlich oder nach oben und unten.</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Streckt oder staucht das Bild.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Korrigiert tonnen- und kissenförmige Verzeichnung des Objektivs.</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromatische Verschiebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Verschiebt die Farbkanäle gegeneinander für ein farbiges Doppelbild.</translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Beugung</source>
        <translation>Betrag der Verschiebung</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Zieht das Bild zu einem Punkt hin oder stößt es ab.</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Wölbt das Bild von einem Punkt aus.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Verzerrung</source>
        <translation>Stärke der Verzerrung</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Streut die Pixel, sodass sich das Bild auflöst.</translation>
    </message>
    <message>
        <source>Motivrahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame</source>
        <translation>Wiederholt das Bild in verschachtelten Rahmen.</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Anzahl</source>
        <translation>Wie viele Rahmen</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Blick durch eine strukturierte Glasscheibe.</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wellenverzerrung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Verzerrt das Bild mit Wellen.</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip horizontal Frequenz</source>
        <translation>Anzahl der Wellen in der Breite</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip vertikal Frequenz</source>
        <translation>Anzahl der Wellen in der Höhe</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip horizontal Amplitude</source>
        <translation>Höhe der Wellen in der Breite</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip vertikal Amplitude</source>
        <translation>Höhe der Wellen in der Höhe</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Wellenreflektion</source>
        <translation>Wie die Wellen das Licht spiegeln</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Verteilt die Töne gleichmäßig über den ganzen Umfang.</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Durchdringt Dunst und Nebel.</translation>
    </message>
    <message>
        <source>Pastellfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell</source>
        <translation>Mildert Farben zu Pastelltönen.</translation>
    </message>
    <message>
        <source>Detailtiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Detailtiefe</source>
        <translation>Wie tief die Details erhalten bleiben</translation>
    </message>
    <message>
        <source>Detailgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Detailgröße</source>
        <translation>Größe der erhaltenen Details</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Entfernt Farbstiche aus Weiß und Schwarz.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weiß</source>
        <translation>Korrektur des Weiß</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schwarz</source>
        <translation>Korrektur des Schwarz</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Wie ein Polfilter: tieferer Himmel, weniger Spiegelungen.</translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Kalibriert eine gewählte Farbe auf eine Referenz.</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Anzeige</source>
        <translation>Zeigt die kalibrierten Bereiche</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Gleicht die Farbkanäle automatisch ab.</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Gleicht ungleichmäßige Beleuchtung aus.</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Basisfarbe</source>
        <translation>Die Farbe, zu der ausgeglichen wird</translation>
    </message>
    <message>
        <source>Samt-Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth</source>
        <translation>Eine weiche, samtige Unschärfe.</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Verstärkt Kanten in großem und kleinem Maßstab.</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Verstärkt die Kanten einer gewählten Farbe.</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Starke Kantenverstärkung für einen grafischen Look.</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Setzt Schwarz- und Weißpunkt nach einer Gewichtung der Töne.</translation>
    </message>
    <message>
        <source>tooltip Spreizung</source>
        <translation>Wie weit die Töne gespreizt werden</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Gibt dem Bild einen wächsernen, gemalten Look.</translation>
    </message>
    <message>
        <source>Folie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Hüllt das Bild in glänzende Folie.</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Verwandelt das Bild in eine Pinselzeichnung.</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Pinsel</source>
        <translation>Größe des Pinsels</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Verwandelt das Bild in ein barockes Ölgemälde mit Relief.</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Relief</source>
        <translation>Tiefe des Reliefs</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Verwandelt das Bild in eine Bleistiftzeichnung.</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Linienstärke</source>
        <translation>Breite der Linien</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Linienhärte</source>
        <translation>Härte der Linien</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Verwandelt das Bild in eine Buntstiftzeichnung.</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Malt das Bild mit sichtbaren Pinselstrichen.</translation>
    </message>
    <message>
        <source>Schichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schichten</source>
        <translation>Anzahl der Farbschichten</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Deckkraft</source>
        <translation>Deckkraft des Effekts</translation>
    </message>
    <message>
        <source>Pinselstriche (Aquarell)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Malt das Bild in Aquarell.</translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation>Polygonisieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Zerlegt das Bild in farbige Vielecke.</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Ecken</source>
        <translation>Anzahl der Ecken</translation>
    </message>
    <message>
        <source>Umranden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Umranden</source>
        <translation>Breite der Umrandungen</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Auflösen</source>
        <translation>Wie stark sich die Vielecke auflösen</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Randfarbe</source>
        <translation>Farbe der Umrandungen</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Spiegelt das Bild wie ein Kaleidoskop.</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Verwandelt das Bild in eine Comiczeichnung.</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Solarisierung</source>
        <translation>Kehrt die Töne teilweise um</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abstufungen</source>
        <translation>Anzahl der Farbabstufungen</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Lichtstreifen aus einer Mitte, wie bei Warpgeschwindigkeit.</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Fügt dem Himmel Sterne hinzu.</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Himmelschärfe</source>
        <translation>Schärfe der Himmelsgrenze</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Fügt Blendenflecke einer Lichtquelle hinzu.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Form</source>
        <translation>Form des Effekts</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Strahlen</source>
        <translation>Anzahl der Strahlen</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Fügt ein weiches Leuchten einer Lichtquelle hinzu.</translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Tönt das Bild mit einer strukturierten Farbe.</translation>
    </message>
    <message>
        <source>Struktur (Tonung Gradient)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone</source>
        <translation>Tönt das Bild mit einem strukturierten Farbverlauf.</translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Legt ein Lichtmuster über das Bild.</translation>
    </message>
    <message>
        <source>Struktur (Spot)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Fügt einen Scheinwerfer hinzu.</translation>
    </message>
    <message>
        <source>Bokeh Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow</source>
        <translation>Fügt unscharfe Bokeh-Lichter hinzu.</translation>
    </message>
    <message>
        <source>Bokeh Herz Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow</source>
        <translation>Fügt herzförmige Bokeh-Lichter hinzu.</translation>
    </message>
    <message>
        <source>Bokeh Star Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow</source>
        <translation>Fügt sternförmige Bokeh-Lichter hinzu.</translation>
    </message>
    <message>
        <source>Neon Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights</source>
        <translation>Fügt Neonlichter hinzu.</translation>
    </message>
    <message>
        <source>Lichtrahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Rahmt das Bild mit Licht ein.</translation>
    </message>
    <message>
        <source>Belichtungsfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Fügt Lichteinfall wie bei einer undichten Kamera hinzu.</translation>
    </message>
    <message>
        <source>Struktur (Glow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Fügt ein strukturiertes Leuchten hinzu.</translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Licht, das durch ein Fenster fällt.</translation>
    </message>
    <message>
        <source>Struktur (Laser)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Fügt Laserstrahlen hinzu.</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Tontrennung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Reduziert das Bild auf wenige Tonstufen.</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Wiederholt das Bild in kräftigen Pop-Art-Farben.</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbabstand</source>
        <translation>Abstand zwischen den Farben</translation>
    </message>
    <message>
        <source>Pop-Art RYB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart</source>
        <translation>Pop-Art auf dem Farbkreis der Maler.</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychedelisch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Wilde, psychedelische Farben.</translation>
    </message>
    <message>
        <source>Psychedelic RYB</source>
        <translation>Psychedelisch (RYB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPsycho</source>
        <translation>Psychedelische Farben auf dem Farbkreis der Maler.</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Reduziert das Bild auf die Farben eines alten Heimcomputers.</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raster</source>
        <translation>Größe des Rasters</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Zeichnet das Bild in Lichtlinien.</translation>
    </message>
    <message>
        <source>Blenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Blenden</source>
        <translation>Wie viel vom Original eingeblendet wird</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Zeichnet das Bild mit Schraffurlinien.</translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Verwandelt das Bild in ein Blasenmuster.</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Fügt aufsteigende Luftblasen hinzu.</translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Emitter</source>
        <translation>Woher die Blasen kommen</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Fügt schwebende Seifenblasen hinzu.</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Zerlegt das Bild in Würfel.</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rand</source>
        <translation>Breite des Randes</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Verwandelt das Bild in eine Kreidezeichnung.</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Zeichnet ornamentale Ranken.</translation>
    </message>
    <message>
        <source>Anziehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Anziehung</source>
        <translation>Wie stark die Ranken zusammengezogen werden</translation>
    </message>
    <message>
        <source>Foto Mosaik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Setzt das Bild aus kleinen Kopien seiner selbst zusammen.</translation>
    </message>
    <message>
        <source>Ausschnitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Ausschnitte</source>
        <translation>Anzahl der Kacheln</translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonung</source>
        <translation>Wie stark die Kacheln getönt werden</translation>
    </message>
    <message>
        <source>Foto Themen-Mosaik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Setzt das Bild aus Kacheln eines Themas zusammen.</translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Malt das Bild in Farbtupfern.</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Rasterdruck</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Druckt das Bild in einem Rasterpunktmuster.</translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Blendet die Farben einer Flagge in das Bild.</translation>
    </message>
    <message>
        <source>Motive (Fußball)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Blendet Fußballmotive in das Bild.</translation>
    </message>
    <message>
        <source>Motive (Halloween)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Blendet Halloween-Motive in das Bild.</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Setzt einen Rahmen um das Bild.</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Reines Schwarz und Weiß ohne Grautöne.</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Kehrt die Töne teilweise um, wie solarisierter Film.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Entrauschen Farbe (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Verringert Farbrauschen in hoher Qualität.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (UHD)</source>
        <translation>Entrauschen Farbe (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD</source>
        <translation>Verringert Farbrauschen in sehr hoher Qualität.</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (U2HD)</source>
        <translation>Entrauschen Farbe (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD</source>
        <translation>Verringert Farbrauschen in höchster Qualität.</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Schärfen Farbe (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Schärft die Farbkanäle in hoher Qualität.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Entrauschen Luminanz (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Verringert Helligkeitsrauschen in hoher Qualität.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation>Entrauschen Luminanz (HD, iterativ)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Verringert Helligkeitsrauschen in mehreren Durchgängen.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Entrauschen Luminanz (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Verringert Helligkeitsrauschen in sehr hoher Qualität.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (U2HD)</source>
        <translation>Entrauschen Luminanz (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD</source>
        <translation>Verringert Helligkeitsrauschen in höchster Qualität.</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Maskiertes Entrauschen Luminanz (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Verringert Helligkeitsrauschen nur in den glatten Bereichen.</translation>
    </message>
    <message>
        <source>Mask Entrauschen Artifacts (HD)</source>
        <translation>Maskiertes Entfernen von Artefakten (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD</source>
        <translation>Entfernt Artefakte nur in den glatten Bereichen.</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Artefakte</source>
        <translation>Wie stark Artefakte entfernt werden</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Schärfen Luminanz (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Schärft Helligkeitsdetails in hoher Qualität.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Schärfen Luminanz (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Schärft Helligkeitsdetails in sehr hoher Qualität.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation>Schärfen Luminanz (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen</source>
        <translation>Schärft Helligkeitsdetails in höchster Qualität.</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Maskiertes Schärfen Luminanz (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Schärft nur die detailreichen Bereiche.</translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>Schärft dort, wo das Bild es braucht, und schont das Rauschen.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Radius</source>
        <translation>Größe der geschärften Details</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Stärke</source>
        <translation>Stärke der Schärfung</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Glättung</source>
        <translation>Glättung des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Artefakt</source>
        <translation>Unterdrückung von Artefakten</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Rauschen</source>
        <translation>Rauschminderung beim Schärfen</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Farbkorrektur</source>
        <translation>Korrektur von Farbsäumen</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Verringert Unschärfe durch Verwacklung.</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Verwacklung</source>
        <translation>Stärke der auszugleichenden Verwacklung</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Typ</source>
        <translation>Worauf die Korrektur wirkt</translation>
    </message>
    <message>
        <source>Lum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Stärke</source>
        <translation>Stärke der Korrektur</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Feinheit</source>
        <translation>Feinheit der Korrektur</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Qualität</source>
        <translation>Qualität der Berechnung: höher ist langsamer</translation>
    </message>
    <message>
        <source>max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Artefakt</source>
        <translation>Unterdrückung von Artefakten</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Rauschen</source>
        <translation>Rauschminderung bei der Korrektur</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation>Verringert Verwacklung in jedem Farbkanal.</translation>
    </message>
    <message>
        <source>AI JpgArtifacts</source>
        <translation>KI JPEG-Artefakte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIJpgArtifacts</source>
        <translation>Entfernt JPEG-Artefakte mit einem neuronalen Netz.</translation>
    </message>
    <message>
        <source>tooltip AI JpgArtifacts</source>
        <translation>Stärke der Artefaktentfernung</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weniger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Maskierung</source>
        <translation>Auf welche Töne der Effekt wirkt</translation>
    </message>
    <message>
        <source>AI DayToNight</source>
        <translation>KI Tag zu Nacht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDayToNight</source>
        <translation>Verwandelt eine Tagaufnahme in eine Nachtszene.</translation>
    </message>
    <message>
        <source>tooltip AI DayToNight</source>
        <translation>Stärke des Effekts</translation>
    </message>
    <message>
        <source>AI Optimize</source>
        <translation>KI Optimieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIOptimize</source>
        <translation>Verbessert das Bild mit einem neuronalen Netz.</translation>
    </message>
    <message>
        <source>tooltip AI Optimize</source>
        <translation>Stärke der Optimierung</translation>
    </message>
    <message>
        <source>AI Sunlight</source>
        <translation>KI Sonnenlicht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISunlight</source>
        <translation>Fügt warmes Sonnenlicht hinzu.</translation>
    </message>
    <message>
        <source>tooltip AI Sunlight</source>
        <translation>Stärke des Sonnenlichts</translation>
    </message>
    <message>
        <source>AI Compress</source>
        <translation>KI Verdichten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAICompress</source>
        <translation>Verdichtet den Tonwertumfang mit einem neuronalen Netz.</translation>
    </message>
    <message>
        <source>tooltip AI Compress</source>
        <translation>Stärke der Verdichtung</translation>
    </message>
    <message>
        <source>AI Microdetails</source>
        <translation>KI Mikrodetails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMicrodetails</source>
        <translation>Arbeitet feine Details mit einem neuronalen Netz heraus.</translation>
    </message>
    <message>
        <source>tooltip AI Microdetails</source>
        <translation>Stärke der Mikrodetails</translation>
    </message>
    <message>
        <source>AI Sharpen</source>
        <translation>KI Schärfen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISharpen</source>
        <translation>Schärft mit einem neuronalen Netz.</translation>
    </message>
    <message>
        <source>tooltip AI Sharpen</source>
        <translation>Stärke der Schärfung</translation>
    </message>
    <message>
        <source>AI Denoise</source>
        <translation>KI Entrauschen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDenoise</source>
        <translation>Entfernt Rauschen mit einem neuronalen Netz.</translation>
    </message>
    <message>
        <source>tooltip AI Denoise</source>
        <translation>Stärke der Rauschminderung</translation>
    </message>
    <message>
        <source>AI Glamour</source>
        <translation>KI Glamour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIGlamour</source>
        <translation>Ein weicher, glamouröser Porträtlook.</translation>
    </message>
    <message>
        <source>tooltip AI Glamour</source>
        <translation>Stärke des Looks</translation>
    </message>
    <message>
        <source>AI Details</source>
        <translation>KI Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDetails</source>
        <translation>Verstärkt Details mit einem neuronalen Netz.</translation>
    </message>
    <message>
        <source>tooltip AI Details</source>
        <translation>Stärke der Details</translation>
    </message>
    <message>
        <source>AI ColorBalance</source>
        <translation>KI Farbbalance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorBalance</source>
        <translation>Gleicht die Farben mit einem neuronalen Netz ab.</translation>
    </message>
    <message>
        <source>tooltip AI ColorBalance</source>
        <translation>Stärke der Farbbalance</translation>
    </message>
    <message>
        <source>AI ColorAge</source>
        <translation>KI Farbalterung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorAge</source>
        <translation>Gibt den Farben einen gealterten Look.</translation>
    </message>
    <message>
        <source>tooltip AI ColorAge</source>
        <translation>Stärke der Alterung</translation>
    </message>
    <message>
        <source>AI BlueShadow</source>
        <translation>KI blaue Schatten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIBlueShadow</source>
        <translation>Gibt den Schatten eine kühle blaue Tönung.</translation>
    </message>
    <message>
        <source>tooltip AI BlueShadow</source>
        <translation>Stärke der Tönung</translation>
    </message>
    <message>
        <source>AI DeHaze</source>
        <translation>KI Dunst entfernen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDeHaze</source>
        <translation>Entfernt Dunst mit einem neuronalen Netz.</translation>
    </message>
    <message>
        <source>tooltip AI DeHaze</source>
        <translation>Stärke der Dunstentfernung</translation>
    </message>
    <message>
        <source>AI HDRContrast</source>
        <translation>KI HDR-Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIHDRContrast</source>
        <translation>HDR-artiger lokaler Kontrast aus einem neuronalen Netz.</translation>
    </message>
    <message>
        <source>tooltip AI HDRContrast</source>
        <translation>Stärke des Kontrasts</translation>
    </message>
    <message>
        <source>AI Landscape Autumn</source>
        <translation>KI Landschaft: Herbst</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn</source>
        <translation>Verwandelt eine Landschaft in Herbst.</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Autumn</source>
        <translation>Stärke des Effekts</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Luminance</source>
        <translation>Helligkeit des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Farbe</source>
        <translation>Farbstärke des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Contrast</source>
        <translation>Kontrast des Ergebnisses</translation>
    </message>
    <message>
        <source>AI Landscape BW2Col</source>
        <translation>KI Landschaft: kolorieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col</source>
        <translation>Koloriert eine Schwarzweiß-Landschaft.</translation>
    </message>
    <message>
        <source>tooltip AI Landscape BW2Col</source>
        <translation>Stärke der Kolorierung</translation>
    </message>
    <message>
        <source>AI Landscape IRPurple</source>
        <translation>KI Landschaft: violettes Infrarot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple</source>
        <translation>Violetter Infrarotlook für Landschaften.</translation>
    </message>
    <message>
        <source>tooltip AI Landscape IRPurple</source>
        <translation>Stärke des Effekts</translation>
    </message>
    <message>
        <source>AI Landscape Sunset</source>
        <translation>KI Landschaft: Sonnenuntergang</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset</source>
        <translation>Gibt einer Landschaft Abendlicht.</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Sunset</source>
        <translation>Stärke des Effekts</translation>
    </message>
    <message>
        <source>AI Landscape Winter</source>
        <translation>KI Landschaft: Winter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter</source>
        <translation>Verwandelt eine Landschaft in Winter.</translation>
    </message>
    <message>
        <source>tooltip AI Landscape Winter</source>
        <translation>Stärke des Effekts</translation>
    </message>
    <message>
        <source>AI Artwork Style2</source>
        <translation>KI Kunstwerk: Stil 2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2</source>
        <translation>Malt das Bild in einem künstlerischen Stil.</translation>
    </message>
    <message>
        <source>tooltip AI Artwork Intensitaet</source>
        <translation>Stärke des Stils</translation>
    </message>
    <message>
        <source>tooltip AI Artwork Details</source>
        <translation>Aus dem Foto erhaltene Details</translation>
    </message>
    <message>
        <source>tooltip AI Artwork Farbe</source>
        <translation>Farbstärke des Gemäldes</translation>
    </message>
    <message>
        <source>tooltip AI Artwork Kontrast</source>
        <translation>Kontrast des Gemäldes</translation>
    </message>
    <message>
        <source>Pinselsize</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>tooltip AI Artwork Pinselsize</source>
        <translation>Größe der Pinselstriche</translation>
    </message>
    <message>
        <source>AI Artwork Style5</source>
        <translation>KI Kunstwerk: Stil 5</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5</source>
        <translation>Malt das Bild in einem künstlerischen Stil.</translation>
    </message>
    <message>
        <source>AI Artwork Style6</source>
        <translation>KI Kunstwerk: Stil 6</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6</source>
        <translation>Malt das Bild in einem künstlerischen Stil.</translation>
    </message>
    <message>
        <source>AI Artwork Style9</source>
        <translation>KI Kunstwerk: Stil 9</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9</source>
        <translation>Malt das Bild in einem künstlerischen Stil.</translation>
    </message>
    <message>
        <source>AI Fairytale</source>
        <translation>KI Märchen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIFairytale</source>
        <translation>Ein Märchenlook.</translation>
    </message>
    <message>
        <source>tooltip AI Fairytale Intensitaet</source>
        <translation>Stärke des Looks</translation>
    </message>
    <message>
        <source>tooltip AI Fairytale Helligkeit</source>
        <translation>Helligkeit des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip AI Fairytale Kontrast</source>
        <translation>Kontrast des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip AI Fairytale Farbe</source>
        <translation>Farbstärke des Ergebnisses</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Sepia Abzug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitungsdruck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kollodium Platte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warmer Rollfilm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefer Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnappschuss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastiklinse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lomo Kreuz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hell belichtet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossentwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleichbad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lochkamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokale Töne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weicher Fokus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kornlabor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alte Oberfläche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckerei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgeräumt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knackig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traumunschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachtlichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichterzauber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psychedelisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miniatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbpunkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbabstimmung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linsenfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negativ Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stilmix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkle Stimmung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heimcomputer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegelwelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbogenes Glas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zerrspiegel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maskiertes Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maskierte Töne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natur maskiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KI Feinschliff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KI Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KI Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>vintage</source>
        <translation>Vintage</translation>
    </message>
    <message>
        <source>sepia &amp; warm, alt</source>
        <translation>sepia &amp; warm, alt</translation>
    </message>
    <message>
        <source>newspaper</source>
        <translation>Zeitung</translation>
    </message>
    <message>
        <source>grau, schwarz &amp; weiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wetplate</source>
        <translation>Nassplatte</translation>
    </message>
    <message>
        <source>nassplatte, alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rollfilm</source>
        <translation>Rollfilm</translation>
    </message>
    <message>
        <source>film &amp; warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polarization</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>himmel, blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pocket</source>
        <translation>Pocket</translation>
    </message>
    <message>
        <source>holga</source>
        <translation>holga</translation>
    </message>
    <message>
        <source>vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>lomo</source>
        <translation>lomo</translation>
    </message>
    <message>
        <source>lomo, farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>faultexposure</source>
        <translation>Fehlbelichtung</translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crosscolor</source>
        <translation>Crossfarbe</translation>
    </message>
    <message>
        <source>farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freestyle</source>
        <translation>Freestyle</translation>
    </message>
    <message>
        <source>kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obscura</source>
        <translation>Obscura</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME QUORREL</source>
        <translation>Quorrel 2 Pro</translation>
    </message>
    <message>
        <source>VERSION_NAME_NEUTRAL QUORREL</source>
        <translation>Quorrel 2 Pro</translation>
    </message>
    <message>
        <source>EDITION_KEY QUORREL</source>
        <translation>Brimvale Edition</translation>
    </message>
    <message>
        <source>QUORREL VERSION_PRO</source>
        <translation>Pro</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Ladevorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfeprüfung der Bildsequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFailures</name>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen konnten nicht gespeichert werden; die bisherigen Dateien bleiben erhalten:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisiere System</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos eingeladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos per Drag &amp; Drop geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echtzeit Animationsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset-Combiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset-Gallery erstellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbmodul geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Quorrel Brimvale Projektdatei</source>
        <translation>Quorrel Brimvale Projektdatei</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>alle aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>alle umschalten</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>nur diesen aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>alle deaktivieren</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Leertaste zum stoppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>series_commands</name>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>Die Analyse hat jedes aktive Bild der Belichtungsreihe geprüft. Bilder mit Auffälligkeiten sind unten aufgeführt.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Nur ein Bild ist aktiv: es gibt nichts zu vergleichen.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Bild Nr.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Mindestens ein Bild muss aktiv bleiben.</translation>
    </message>
</context>
</TS>
