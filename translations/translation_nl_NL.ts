<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="de_DE">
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
        <translation>Systeem wordt geïnitialiseerd</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Clientversie</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Er is een ernstige geheugenfout opgetreden</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Er is een ernstige fout opgetreden</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Er is een projectbestand opgeslagen - dit project wordt bij de volgende normale programmastart automatisch geladen.</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Quorrel Brimvale Projektdatei</source>
        <translation>Quorrel Brimvale-projectbestand</translation>
    </message>
</context>
</TS>
