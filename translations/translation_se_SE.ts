<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="de_DE">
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
        <translation>Initierar systemet</translation>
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
        <translation>Klientversion</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Ett allvarligt minnesfel har inträffat</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Ett allvarligt fel har inträffat</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>En projektfil har sparats - projektet läses in automatiskt vid nästa vanliga programstart.</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Quorrel Brimvale Projektdatei</source>
        <translation>Quorrel Brimvale-projektfil</translation>
    </message>
</context>
</TS>
