<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="de_DE">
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
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Inicjalizacja systemu</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>System operacyjny</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Wersja klienta</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Wystąpił poważny błąd pamięci</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Wystąpił poważny błąd</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Zapisano plik projektu – ten projekt zostanie automatycznie wczytany przy następnym zwykłym uruchomieniu programu.</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Quorrel Brimvale Projektdatei</source>
        <translation>Plik projektu Quorrel Brimvale</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Bild ist zu groß</source>
        <translation>Obraz jest zbyt duży</translation>
    </message>
    <message>
        <source>Datei ist beschädigt oder unvollständig</source>
        <translation>Plik jest uszkodzony lub niekompletny</translation>
    </message>
    <message>
        <source>Keine gewöhnliche Datei (Ordner, Pipe oder Gerät)</source>
        <translation>To nie jest zwykły plik (folder, potok lub urządzenie)</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden</source>
        <translation>Nie można odczytać pliku</translation>
    </message>
    <message>
        <source>Der Bilddecoder ist an dieser Datei gescheitert</source>
        <translation>Dekoder obrazów nie poradził sobie z tym plikiem</translation>
    </message>
    <message>
        <source>Zeitlimit beim Lesen der Datei überschritten</source>
        <translation>Przekroczono limit czasu podczas odczytu pliku</translation>
    </message>
    <message>
        <source>Bilddecoder nicht gefunden</source>
        <translation>Nie znaleziono dekodera obrazów</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Einstellungen können nicht gespeichert werden: %1 ist nicht beschreibbar.</source>
        <translation>Nie można zapisać ustawień: %1 nie jest zapisywalny.</translation>
    </message>
</context>
</TS>
