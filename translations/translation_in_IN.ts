<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="de_DE">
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
        <translation>सिस्टम आरंभ हो रहा है</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>ऑपरेटिंग सिस्टम</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>क्लाइंट संस्करण</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>एक गंभीर मेमोरी त्रुटि हुई है</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>एक गंभीर त्रुटि हुई है</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>एक प्रोजेक्ट फ़ाइल सहेजी गई है - यह प्रोजेक्ट अगली बार प्रोग्राम सामान्य रूप से शुरू होने पर अपने आप लोड होगा।</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Quorrel Brimvale Projektdatei</source>
        <translation>Quorrel Brimvale प्रोजेक्ट फ़ाइल</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Bild ist zu groß</source>
        <translation>चित्र बहुत बड़ा है</translation>
    </message>
    <message>
        <source>Datei ist beschädigt oder unvollständig</source>
        <translation>फ़ाइल क्षतिग्रस्त या अधूरी है</translation>
    </message>
    <message>
        <source>Keine gewöhnliche Datei (Ordner, Pipe oder Gerät)</source>
        <translation>सामान्य फ़ाइल नहीं है (फ़ोल्डर, पाइप या डिवाइस)</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>Der Bilddecoder ist an dieser Datei gescheitert</source>
        <translation>चित्र डिकोडर इस फ़ाइल पर विफल रहा</translation>
    </message>
    <message>
        <source>Zeitlimit beim Lesen der Datei überschritten</source>
        <translation>फ़ाइल पढ़ते समय समय सीमा पार हो गई</translation>
    </message>
    <message>
        <source>Bilddecoder nicht gefunden</source>
        <translation>चित्र डिकोडर नहीं मिला</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Einstellungen können nicht gespeichert werden: %1 ist nicht beschreibbar.</source>
        <translation>सेटिंग्स सहेजी नहीं जा सकतीं: %1 लिखने योग्य नहीं है।</translation>
    </message>
</context>
</TS>
