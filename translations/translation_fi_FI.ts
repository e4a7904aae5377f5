<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="de_DE">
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
        <translation>Alustetaan järjestelmää</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Käyttöjärjestelmä</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Asiakasversio</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Tapahtui vakava muistivirhe</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Tapahtui vakava virhe</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Projektitiedosto on tallennettu - projekti ladataan automaattisesti seuraavan tavallisen ohjelman käynnistyksen yhteydessä.</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Quorrel Brimvale Projektdatei</source>
        <translation>Quorrel Brimvale -projektitiedosto</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Bild ist zu groß</source>
        <translation>Kuva on liian suuri</translation>
    </message>
    <message>
        <source>Datei ist beschädigt oder unvollständig</source>
        <translation>Tiedosto on vioittunut tai keskeneräinen</translation>
    </message>
    <message>
        <source>Keine gewöhnliche Datei (Ordner, Pipe oder Gerät)</source>
        <translation>Ei tavallinen tiedosto (kansio, putki tai laite)</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden</source>
        <translation>Tiedostoa ei voi lukea</translation>
    </message>
    <message>
        <source>Der Bilddecoder ist an dieser Datei gescheitert</source>
        <translation>Kuvan purkaja epäonnistui tämän tiedoston kohdalla</translation>
    </message>
    <message>
        <source>Zeitlimit beim Lesen der Datei überschritten</source>
        <translation>Aikaraja ylittyi tiedostoa luettaessa</translation>
    </message>
    <message>
        <source>Bilddecoder nicht gefunden</source>
        <translation>Kuvan purkajaa ei löydy</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Einstellungen können nicht gespeichert werden: %1 ist nicht beschreibbar.</source>
        <translation>Asetuksia ei voi tallentaa: %1 ei ole kirjoitettavissa.</translation>
    </message>
</context>
</TS>
