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
<context>
    <name>CLoadThread</name>
    <message>
        <source>Bild ist zu groß</source>
        <translation>画像が大きすぎます</translation>
    </message>
    <message>
        <source>Datei ist beschädigt oder unvollständig</source>
        <translation>ファイルが破損しているか不完全です</translation>
    </message>
    <message>
        <source>Keine gewöhnliche Datei (Ordner, Pipe oder Gerät)</source>
        <translation>通常のファイルではありません（フォルダー、パイプまたはデバイス）</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>Der Bilddecoder ist an dieser Datei gescheitert</source>
        <translation>画像デコーダーがこのファイルの処理に失敗しました</translation>
    </message>
    <message>
        <source>Zeitlimit beim Lesen der Datei überschritten</source>
        <translation>ファイルの読み込み中に制限時間を超えました</translation>
    </message>
    <message>
        <source>Bilddecoder nicht gefunden</source>
        <translation>画像デコーダーが見つかりません</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Einstellungen können nicht gespeichert werden: %1 ist nicht beschreibbar.</source>
        <translation>設定を保存できません: %1 に書き込めません。</translation>
    </message>
</context>
</TS>
