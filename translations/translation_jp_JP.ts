<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="de_DE">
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
        <translation>システムを初期化しています</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>オペレーティングシステム</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>クライアントバージョン</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>重大なメモリエラーが発生しました</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>重大なエラーが発生しました</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>プロジェクトファイルを保存しました。このプロジェクトは次回の通常起動時に自動的に読み込まれます。</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Quorrel Brimvale Projektdatei</source>
        <translation>Quorrel Brimvale プロジェクトファイル</translation>
    </message>
</context>
</TS>
