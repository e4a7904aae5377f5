<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="de_DE">
<context>
    <name></name>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImageControls</name>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Bild ist zu groß</source>
        <translation>Bildet er for stort</translation>
    </message>
    <message>
        <source>Datei ist beschädigt oder unvollständig</source>
        <translation>Filen er skadet eller ufullstendig</translation>
    </message>
    <message>
        <source>Keine gewöhnliche Datei (Ordner, Pipe oder Gerät)</source>
        <translation>Ikke en vanlig fil (mappe, pipe eller enhet)</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden</source>
        <translation>Filen kan ikke leses</translation>
    </message>
    <message>
        <source>Der Bilddecoder ist an dieser Datei gescheitert</source>
        <translation>Bildedekoderen mislyktes med denne filen</translation>
    </message>
    <message>
        <source>Zeitlimit beim Lesen der Datei überschritten</source>
        <translation>Tidsgrensen ble overskredet under lesing av filen</translation>
    </message>
    <message>
        <source>Bilddecoder nicht gefunden</source>
        <translation>Fant ikke bildedekoderen</translation>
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
        <source>Vorschaubild nicht lesbar</source>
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
    <name>CMeasureControls</name>
    <message>
        <source>Linie</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Audio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Finalisation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Converting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Video)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Videobearbeitung wirklich abgebrochen werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPageControls</name>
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
    <name>CRadarControls</name>
    <message>
        <source>Nur Raster</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_QUORREL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_QUORREL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation type="unfinished"></translation>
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
    <name>CTopControls</name>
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
    <name>CVideoDockWidget</name>
    <message>
        <source>FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Video Window FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Artefact:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information GPU Codec</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über dieses Programm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Operativsystem</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Klientversjon</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Det har oppstått en alvorlig minnefeil</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Det har oppstått en alvorlig feil</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>En prosjektfil er lagret - dette prosjektet lastes automatisk ved neste vanlige programstart.</translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPresets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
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
        <translation>Innstillingene kan ikke lagres: %1 er skrivebeskyttet.</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon Menu Aufruf nur möglich, wenn ein Bild geladen ist.</source>
        <translation type="unfinished"></translation>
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
        <source>deaktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon Information</source>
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
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation type="unfinished"></translation>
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
        <source>Addons können in dieser Programmversion noch nicht installiert werden.</source>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDROperatorDockWidget quorrel</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use local MTB</source>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Radius</source>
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
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation type="unfinished"></translation>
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
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English US</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip TimelineReduced CheckBox</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualitaet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlustfreies Webp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterAIAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>LUT Name not usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ColorTones: Bereiche schützen</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Auto Update UI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Auto Update Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Auto Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Train Network</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Focus-Peaking Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Peaking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip FocusPeaking Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip FocusPeaking SaveMask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip FocusPeakingValue Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip FocusPeaking Histogramm Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Image Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Balance Lichter Überschrift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Balance Schatten Überschrift</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT from Image Difference Infobox Überschrift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT from Image Difference Infobox Inhalt</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Netzwerk einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Netzwerk speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>globale Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colortone Colorspace HSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colortone Colorspace HSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT nichts ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT message not loadable text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT message lut file loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT message size found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT message allowed from 2 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT message data lines found: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT not loadable headline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT SetDatabaseFolder Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My LUT style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT message no LUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT message not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Add Database Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Enter Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Preset löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Datenbank-Pfad auswählen</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Color aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea LUT Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea LUT Clear Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea NN Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea NN Clear Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea FocusPeaking Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus-Peaking aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip InfoArea FocusPeaking Clear Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ColorModule Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorModule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ColorModule öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorModule Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorModule an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectivePainter Video Info Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectivePainter Video Info Text</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ColorTonesProtect Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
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
        <source>tooltip Filmtype Intensity Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GrainQuality ComboBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz-Blending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Luminanz-Blending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Luminanz-Blending Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip HSL Blend Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Luminanz-Blending Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NN Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip NN Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip NN Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip NN Intensity Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip OptimizeProtect Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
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
        <source>Die Voreinstellung konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget quorrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation type="unfinished"></translation>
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
        <source>wird ermittelt</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation type="unfinished"></translation>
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
        <source>RAW Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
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
        <source>verfügbar</source>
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
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Details</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip NonDetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Toleranz</source>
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
        <source>Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Ausdehnung</source>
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
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Radius</source>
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
        <source>Maske - Hauttöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Hauttöne</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelsfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Himmelsfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Horizont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organisches Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Organisches Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske (KI) - Tiefenkarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAIDepthmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske (KI) - Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAISky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gradationskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Belichtung</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Körnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Helligkeit</source>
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
        <source>Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Intensität</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Grenzwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Iterationen</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Konturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Streuung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dither</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dither</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Himmelfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung (Farbe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSaturationSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weichzeichnung</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Temperatur</source>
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
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Leuchten</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abdunkeln</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weichheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idx1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idx7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Unschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Winkel</source>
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
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Präzision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM HorBlur Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM VerBlur Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Länge</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbtonung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtquelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Kohäsion</source>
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
        <source>Unruhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Unruhe</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flammen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Flammen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hitze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Hitze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Aura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LEER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Wirbel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Variation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randschatten ausgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceVignette</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schärfegrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dunkelrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Hellrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dunkelgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Hellgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dunkelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Hellblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform SchwarzpunktR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform GammaR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform WeißpunktR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform SchwarzpunktG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform GammaG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform WeißpunktG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform SchwarzpunktB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform GammaB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO RGBTransform WeißpunktB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO WeighedRGB SpreizungB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Cyan-Rot</source>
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
        <source>Magenta-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Magenta-Grün</source>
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
        <source>Gelb-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gelb-Blau</source>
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
        <source>Farbkanäle mischen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rot-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rot-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Grün-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI HSL Farbton</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI HSL Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI HSL Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung (RYB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRYBHSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton RYB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI RYBHSL Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO AdjustHSL Farbtonauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip tiefe Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip helle Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip dunkle Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip helle Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip dunkle Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip helle Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftAstroDetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Himmelblau</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschema B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschema C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschema D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ChromaticAberration Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ChromaticAberration Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Beugung Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Beugung Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Beugung Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ChromaticZoom Zoom</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Seitenverhältnis</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Ränder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Aspekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gelbanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Cyananteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Violettanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Entfärbung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bleichung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Königsblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Fattal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtkompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Makrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Mikrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Wassertiefe</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FarbOffset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip FarbOffset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FarbStreuung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip FarbStreuung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FarbTwirl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip FarbTwirl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Energie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Teilung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Phase</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Transparenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bogen links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bogen rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Höhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Fluktuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Variante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Buttercream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Orton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Holga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Lomo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Dragan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Lith-Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Infrarot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: High-Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Low-Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Cross-Entwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Vignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Indian Summer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Alter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Uhrzeit</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tag</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Feinheit</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Leinen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Feuerwerk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Wunderkerzen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Kaffeeflecken)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Spiegelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rundung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Wellen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bogenminuten</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Trapez Horizontal</source>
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
        <source>tooltip GE Trapez Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenHorizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenVertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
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
        <source>Chromatische Verschiebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Beugung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Verzerrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motivrahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip horizontal Frequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip vertikal Frequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip horizontal Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip vertikal Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Wellenreflektion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastellfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailtiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Detailtiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Detailgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Basisfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samt-Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Spreizung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Pinsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Relief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Linienstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Linienhärte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Deckkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinselstriche (Aquarell)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Ecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umranden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Umranden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Auflösen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Randfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Solarisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abstufungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Himmelschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Form</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Tonung Gradient)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Spot)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bokeh Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bokeh Herz Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bokeh Star Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtrahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Glow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Laser)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbabstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-Art RYB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psychedelic RYB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPsycho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Blenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Emitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anziehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Anziehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foto Mosaik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausschnitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Ausschnitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foto Themen-Mosaik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motive (Fußball)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motive (Halloween)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (UHD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (U2HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (U2HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Entrauschen Artifacts (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Artefakte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Artefakt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Rauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Farbkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Verwacklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Typ</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Artefakt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Rauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI JpgArtifacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIJpgArtifacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI JpgArtifacts</source>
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
        <source>tooltip AI Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI DayToNight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDayToNight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI DayToNight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIOptimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Sunlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISunlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Sunlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Compress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAICompress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Compress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Microdetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMicrodetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Microdetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Sharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Sharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Denoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDenoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Denoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Glamour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIGlamour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Glamour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI ColorBalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorBalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI ColorBalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI ColorAge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorAge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI ColorAge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI BlueShadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIBlueShadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI BlueShadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI DeHaze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDeHaze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI DeHaze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI HDRContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIHDRContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI HDRContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Landscape Autumn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Landscape Autumn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Landscape Luminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Landscape Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Landscape Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Landscape BW2Col</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Landscape BW2Col</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Landscape IRPurple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Landscape IRPurple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Landscape Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Landscape Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Landscape Winter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Landscape Winter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Artwork Style2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Artwork Intensitaet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Artwork Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Artwork Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Artwork Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinselsize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Artwork Pinselsize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Artwork Style5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Artwork Style6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Artwork Style9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Fairytale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIFairytale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Fairytale Intensitaet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Fairytale Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Fairytale Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AI Fairytale Farbe</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>vintage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sepia &amp; warm, alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>newspaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grau, schwarz &amp; weiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wetplate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nassplatte, alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rollfilm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>film &amp; warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polarization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>himmel, blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pocket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lomo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lomo, farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>faultexposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crosscolor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freestyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obscura</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME QUORREL</source>
        <translation type="vanished">Quorrel 2 Pro</translation>
    </message>
    <message>
        <source>VERSION_NAME_NEUTRAL QUORREL</source>
        <translation>Quorrel 2 Pro</translation>
    </message>
    <message>
        <source>EDITION_KEY QUORREL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUORREL VERSION_PRO</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Mein Video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialiserer systemet</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Quorrel Brimvale Projektdatei</source>
        <translation>Quorrel Brimvale-prosjektfil</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation type="unfinished"></translation>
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
        <source>verbleibende Berechnungszeit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>series_commands</name>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
