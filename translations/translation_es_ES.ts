<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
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
        <translation>Inicializando el sistema</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Versión del cliente</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Se ha producido un grave error de memoria</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Se ha producido un error grave</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Se ha guardado un archivo de proyecto: este proyecto se cargará automáticamente en el próximo inicio normal del programa.</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Quorrel Brimvale Projektdatei</source>
        <translation>Archivo de proyecto de Quorrel Brimvale</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Bild ist zu groß</source>
        <translation>La imagen es demasiado grande</translation>
    </message>
    <message>
        <source>Datei ist beschädigt oder unvollständig</source>
        <translation>El archivo está dañado o incompleto</translation>
    </message>
    <message>
        <source>Keine gewöhnliche Datei (Ordner, Pipe oder Gerät)</source>
        <translation>No es un archivo normal (carpeta, tubería o dispositivo)</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>Der Bilddecoder ist an dieser Datei gescheitert</source>
        <translation>El decodificador de imágenes ha fallado con este archivo</translation>
    </message>
    <message>
        <source>Zeitlimit beim Lesen der Datei überschritten</source>
        <translation>Se ha superado el tiempo límite al leer el archivo</translation>
    </message>
    <message>
        <source>Bilddecoder nicht gefunden</source>
        <translation>No se ha encontrado el decodificador de imágenes</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Einstellungen können nicht gespeichert werden: %1 ist nicht beschreibbar.</source>
        <translation>No se pueden guardar los ajustes: %1 no tiene permiso de escritura.</translation>
    </message>
</context>
</TS>
