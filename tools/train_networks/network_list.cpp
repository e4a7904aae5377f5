/*
 * Turns a text list into network specs, one per line that is neither blank nor a comment.
 * ReadNetworkList reads line by line, Fields cuts each line at blanks outside quotes, and the
 * key=value fields overwrite the defaults of a fresh spec. The first bad line ends the reading
 * with its number and reason in *why.
 */
#include "tools/train_networks/network_list.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace train_networks {

namespace {

// Splits a line into fields at blanks; double quotes group (and are removed).
QStringList Fields(const QString& line, bool* open)
{
    QStringList fields;
    QString current;
    // `any` records that a field has begun, so "" yields an empty field while a run of blanks
    // yields none. Quotes may open inside a field: purpose="a b" becomes the one field purpose=a
    // b.
    bool quoted = false, any = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            any = true;
        } else if (c.isSpace() && !quoted) {
            if (any) fields << current;
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) fields << current;
    *open = quoted;
    return fields;
}

// A failed conversion still stores 0 in *value, so callers must test the result before using the
// number.
bool ReadInt(const QString& text, int* value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok;
}

}  // namespace

bool ReadNetworkList(const QString& path, std::vector<SNetworkSpec>* specs, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *why = path + QStringLiteral(": cannot be read");
        return false;
    }
    QTextStream in(&file);
    int number = 0;
    // Cleared only once the file is open; after a later failure the list still holds the specs
    // read before the bad line.
    specs->clear();
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++number;
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
        const auto fail = [&](const QString& reason) {
            *why = QStringLiteral("%1:%2: %3").arg(path).arg(number).arg(reason);
            return false;
        };
        bool open = false;
        const QStringList fields = Fields(trimmed, &open);
        if (open) return fail(QStringLiteral("unclosed quote"));
        SNetworkSpec spec;
        if (fields.size() < 2 || !ReadInt(fields[1], &spec.slot) || spec.slot < 0 || spec.slot > 255)
            return fail(QStringLiteral("expected a file name and a slot 0..255"));
        spec.file = fields[0];
        for (int i = 2; i < fields.size(); ++i) {
            const int eq = int(fields[i].indexOf(QLatin1Char('=')));
            // Catches both a missing '=' (-1) and an empty key (0). The split is at the first '=',
            // so a value may contain more of them.
            if (eq <= 0) return fail(QStringLiteral("expected key=value: ") + fields[i]);
            const QString key = fields[i].left(eq), value = fields[i].mid(eq + 1);
            // Paired with intKeys by index: a new whole-number key needs an entry at the same
            // place in both arrays.
            int* const ints[] = {&spec.block, &spec.extended, &spec.position, &spec.averages, &spec.planeChannels,
                                 &spec.size, &spec.step, &spec.subdivide, &spec.seed, &spec.iterations, &spec.tasks, &spec.startSteps};
            static const char* const intKeys[] = {"block", "extended", "position", "averages", "planechannels",
                                                  "size", "step", "subdivide", "seed", "iterations", "tasks", "start"};
            bool known = false;
            for (size_t k = 0; k < std::size(intKeys); ++k) {
                if (key != QLatin1String(intKeys[k])) continue;
                if (!ReadInt(value, ints[k])) return fail(QStringLiteral("not a whole number: ") + fields[i]);
                known = true;
            }
            if (known) continue;
            bool ok = true;
            if (key == QLatin1String("purpose")) {
                spec.purpose = value;
            } else if (key == QLatin1String("recipe")) {
                spec.recipe.kind = value.toStdString();
                if (!IsRecipeKind(spec.recipe.kind)) return fail(QStringLiteral("unknown recipe: ") + value);
            } else if (key == QLatin1String("startrate")) {
                spec.startRate = value.toDouble(&ok);
            } else if (key == QLatin1String("planes")) {
                spec.planes = value.toULongLong(&ok);
            } else {
                // Any other key must carry a number, and a repeated key keeps its last value.
                spec.recipe.values[key.toStdString()] = value.toDouble(&ok);
            }
            if (!ok) return fail(QStringLiteral("not a number: ") + fields[i]);
        }
        if (spec.recipe.kind.empty()) return fail(QStringLiteral("no recipe"));
        // Tested after all fields, so the limits hold for defaults and given values in whatever
        // order the keys came.
        if (spec.size < 16 || spec.size > 1024 || spec.tasks < 1 || spec.iterations < 0)
            return fail(QStringLiteral("size, tasks or iterations out of range"));
        specs->push_back(spec);
    }
    return true;
}

}  // namespace train_networks
