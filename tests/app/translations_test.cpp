// The translation files of translations/: each one parses, English is complete and keeps the source's
// place markers, the sources add no text without English, and both operator catalogues have English.
#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "app/options.h"

namespace {

struct SMessage {
    QString context;
    QString source;
    QStringList translations;  // one text, or the plural forms
    bool finished = false;
};

struct STsFile {
    QString language;
    QList<SMessage> messages;  // the live ones: vanished and obsolete texts are left out
    QString error;
};

QString SourceDir() { return QStringLiteral(QUORREL_SOURCE_DIR); }

STsFile ReadTs(const QString& path)
{
    STsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot be opened");
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    SMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = SMessage{context, QString(), {}, false};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString kind = xml.attributes().value(QLatin1String("type")).toString();
            QStringList texts;
            QString plain;
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters()) plain += xml.text();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) texts << xml.readElementText();
            }
            if (texts.isEmpty()) texts << plain;
            message.translations = texts;
            message.finished = kind.isEmpty();
            if (kind != QLatin1String("vanished") && kind != QLatin1String("obsolete")) ts.messages << message;
        }
    }
    if (xml.hasError()) ts.error = xml.errorString() + QStringLiteral(" at line ") + QString::number(xml.lineNumber());
    return ts;
}

QStringList TsFiles()
{
    return QDir(SourceDir() + QStringLiteral("/translations")).entryList({QStringLiteral("translation_*.ts")}, QDir::Files, QDir::Name);
}

// The place markers of a text in order of number: "%1", "%2", ... and "%n".
QStringList Markers(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();) found << it.next().captured(0);
    found.sort();
    return found;
}

}  // namespace

// A file counts as the program's only when it translates the two version keys; lupdate marks a key that
// no source names as vanished, and the compiled file would then be refused at start.
TEST(Translations, EveryFileParsesNamesItsLanguageAndKeepsTheValidityKeys)
{
    const QStringList files = TsFiles();
    EXPECT_EQ(files.size(), 17);
    for (const QString& name : files) {
        const STsFile ts = ReadTs(SourceDir() + QStringLiteral("/translations/") + name);
        EXPECT_TRUE(ts.error.isEmpty()) << name.toStdString() << ": " << ts.error.toStdString();
        const QString code = name.mid(12, name.size() - 15);
        EXPECT_EQ(ts.language, COptions::LocaleOf(code).name()) << name.toStdString();
        for (const char* key : {"VERSION_NAME QUORREL", "VERSION_NAME_NEUTRAL QUORREL"}) {
            bool kept = false;
            for (const SMessage& m : ts.messages)
                kept = kept || (m.context == QLatin1String("Program") && m.source == QLatin1String(key) && m.finished &&
                                !m.translations.value(0).isEmpty());
            EXPECT_TRUE(kept) << name.toStdString() << ": " << key;
        }
    }
}

TEST(Translations, EnglishIsFinishedAndNonEmptyForEveryText)
{
    for (const char* code : {"en_GB", "en_US"}) {
        const STsFile ts = ReadTs(SourceDir() + QStringLiteral("/translations/translation_") + QLatin1String(code) + ".ts");
        QStringList missing;
        for (const SMessage& m : ts.messages) {
            bool empty = false;
            for (const QString& t : m.translations) empty = empty || t.trimmed().isEmpty();
            if (!m.finished || empty) missing << m.context + QStringLiteral(": ") + m.source;
        }
        EXPECT_TRUE(missing.isEmpty()) << code << ": " << missing.size() << " texts without English, e.g.\n"
                                       << missing.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    }
}

// A key carries no markers of its own: where the program fills one in ("tooltip Radar groupBox" gets the
// key's name), the German wording of the key holds the markers every language must keep.
TEST(Translations, TranslationsKeepTheSourcesPlaceMarkers)
{
    QHash<QString, QString> german;
    for (const SMessage& m : ReadTs(SourceDir() + QStringLiteral("/translations/translation_de_DE.ts")).messages)
        if (m.finished && m.translations.size() == 1 && m.translations.first() != m.source)
            german.insert(m.context + QLatin1Char('\x1f') + m.source, m.translations.first());
    for (const QString& name : TsFiles()) {
        const STsFile ts = ReadTs(SourceDir() + QStringLiteral("/translations/") + name);
        for (const SMessage& m : ts.messages) {
            if (!m.finished) continue;
            for (const QString& t : m.translations) {
                // A plural's singular may spell the number out; its plural keeps "%n".
                if (m.translations.size() > 1 && &t == &m.translations.first()) continue;
                QStringList expected = Markers(m.source);
                if (expected.isEmpty()) expected = Markers(german.value(m.context + QLatin1Char('\x1f') + m.source));
                EXPECT_EQ(Markers(t), expected)
                    << name.toStdString() << ", " << m.context.toStdString() << ": \"" << m.source.toStdString()
                    << "\" -> \"" << t.toStdString() << '"';
            }
        }
    }
}

// The update command's check mode runs lupdate and the resource extractor over the tree into a copy of
// en_GB: every text of the sources must already have its English.
TEST(Translations, SourcesAddNoTextWithoutEnglish)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral("sh"), {SourceDir() + QStringLiteral("/tools/translations/update.sh"), QStringLiteral("--check")});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QByteArray output = run.readAll();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
}

// Every operator name, control name, end text, tool tip and operator tool tip ("tooltip <kernel>") of both
// catalogues has a finished English text in the catalogue's context.
TEST(Translations, BothCataloguesHaveEnglish)
{
    const STsFile ts = ReadTs(SourceDir() + QStringLiteral("/translations/translation_en_GB.ts"));
    QHash<QString, QString> english;
    for (const SMessage& m : ts.messages)
        if (m.finished) english.insert(m.context + QLatin1Char('\x1f') + m.source, m.translations.value(0));
    for (const char* catalogue : {"PPOperators.xml", "HDROperators.xml"}) {
        QFile file(SourceDir() + QStringLiteral("/resources/operators/") + QLatin1String(catalogue));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << catalogue;
        QDomDocument document;
        ASSERT_TRUE(document.setContent(&file)) << catalogue;
        QStringList missing;
        int operators = 0;
        const QDomNodeList ops = document.documentElement().elementsByTagName(QStringLiteral("operator"));
        for (int i = 0; i < ops.size(); ++i) {
            const QDomElement op = ops.at(i).toElement();
            ++operators;
            QStringList texts = {op.attribute(QStringLiteral("name")), QStringLiteral("tooltip ") + op.attribute(QStringLiteral("kernel"))};
            for (QDomElement c = op.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
                for (const char* attribute : {"name", "tooltip", "low", "high", "unit"}) texts << c.attribute(QLatin1String(attribute));
            for (const QString& text : texts) {
                if (text.trimmed().isEmpty()) continue;
                const QString translated = english.value(QLatin1String(catalogue) + QLatin1Char('\x1f') + text);
                if (translated.trimmed().isEmpty()) missing << text;
            }
        }
        EXPECT_GT(operators, 0) << catalogue;
        missing.removeDuplicates();
        EXPECT_TRUE(missing.isEmpty()) << catalogue << ": " << missing.size() << " texts without English, e.g.\n"
                                       << missing.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    }
}
