/*
 * Turns the key bindings of an INI file into key sequences and window shortcuts. The caller sets a
 * group first, then asks for its actions; KeySequence reads the entry, interprets it by its
 * prefix, and remembers each usable result. That memory serves only Count and CachedSequence,
 * which therefore know just what has been looked up so far, while KeySequence goes back to the
 * settings every time.
 */
#include "app/shortcuts/shortcuts.h"

#include <QMetaEnum>
#include <QSettings>
#include <QShortcut>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace shortcuts {

constexpr char kStandardPrefix[] = "QKeySequence::";
constexpr char kKeyPrefix[] = "Qt::";

struct SKeyName {
    const char* name;
    int key;
};

// The keys a "Qt::" binding may name. Plus, minus and space are their characters' codes.
constexpr SKeyName kKeys[] = {
    {"Key_Left", Qt::Key_Left}, {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
    {"Key_Down", Qt::Key_Down}, {"Key_Plus", 43},             {"Key_Minus", 45},
    {"Key_Space", 32},          {"Key_Enter", Qt::Key_Enter},
};

// The standard keys a binding may name: HelpContents to Quit.
constexpr int kFirstStandardKey = QKeySequence::HelpContents;
// The range check relies on the order of Qt's enumerators: UnknownKey lies before it, and later
// ones such as FullScreen or Cancel lie after it and are refused.
constexpr int kLastStandardKey = QKeySequence::Quit;

// The modifier a variant adds, and its portable text put before a stored text.
const char* ModifierTextOf(int variant)
{
    if (variant == CShortcutSettings::eWITH_SHIFT) return "Shift+";
    if (variant == CShortcutSettings::eWITH_CTRL) return "Ctrl+";
    return "";
}

// Has to agree with ModifierTextOf, so that a variant means the same for a "Qt::" key and for a
// stored text.
int ModifierOf(int variant)
{
    if (variant == CShortcutSettings::eWITH_SHIFT) return Qt::SHIFT;
    if (variant == CShortcutSettings::eWITH_CTRL) return Qt::CTRL;
    return 0;
}

// A sequence parsed from text is usable when it has keys and Qt knows every one of them.
bool IsUsable(const QKeySequence& sequence)
{
    // Also catches bindings whose name was not recognised, since KeySequence leaves the sequence
    // empty for them.
    if (sequence.isEmpty()) return false;
    for (int i = 0; i < sequence.count(); ++i)
        if (sequence[i].key() == Qt::Key_unknown) return false;
    return true;
}

void LogSkipped(const QString& group, const QString& action, const QString& value)
{
    std::printf("CShortcutSettings::KeySequence() -> Binding skipped: %s/%s = %s\n", group.toUtf8().constData(),
                action.toUtf8().constData(), value.toUtf8().constData());
}

}  // namespace shortcuts

CShortcutSettings::CShortcutSettings(const QString& path)
    : m_pSettings(std::make_unique<const QSettings>(path, QSettings::IniFormat))
{
}

CShortcutSettings::~CShortcutSettings() { ClearCache(); }

// Applies to the lookups that follow; while the group is empty, KeySequence returns an empty
// sequence without logging.
void CShortcutSettings::SetGroup(const QString& group) { m_strGroup = group; }

QKeySequence::StandardKey CShortcutSettings::StandardKeyOf(const QString& name)
{
    const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    bool ok = false;
    const int value = keys.keyToValue(name.toLatin1().constData(), &ok);
    // The flag is needed because keyToValue reports an unknown name as -1 together with a false
    // flag.
    if (!ok || value < shortcuts::kFirstStandardKey || value > shortcuts::kLastStandardKey)
        return QKeySequence::UnknownKey;
    return QKeySequence::StandardKey(value);
}

int CShortcutSettings::KeyOf(const QString& name)
{
    for (const shortcuts::SKeyName& k : shortcuts::kKeys)
        if (name == QLatin1String(k.name)) return k.key;
    // Zero stands for "not in the table"; no listed key has that code.
    return 0;
}

QKeySequence CShortcutSettings::KeySequence(const QString& action, int variant)
{
    if (m_strGroup.isEmpty() || !m_pSettings) return QKeySequence();
    const QString key = QStringLiteral("%1/%2").arg(m_strGroup, action);
    if (!m_pSettings->contains(key)) return QKeySequence();

    // An unquoted comma makes QSettings read a list ("Ctrl+K, Ctrl+C" is two chords); join it back.
    const QVariant raw = m_pSettings->value(key);
    const QString value = raw.userType() == QMetaType::QStringList ? raw.toStringList().join(QStringLiteral(", "))
                                                                    : raw.toString();
    // No group, no entry and an empty value all mean "no binding" and stay silent; only a
    // non-empty value that cannot be used is logged.
    if (value.isEmpty()) return QKeySequence();

    QKeySequence sequence;
    if (value.startsWith(QLatin1String(shortcuts::kStandardPrefix))) {
        // The variant does not apply to standard keys.
        const QKeySequence::StandardKey standard =
            StandardKeyOf(value.mid(int(sizeof(shortcuts::kStandardPrefix)) - 1));
        if (standard != QKeySequence::UnknownKey) sequence = QKeySequence(standard);
    } else if (value.startsWith(QLatin1String(shortcuts::kKeyPrefix))) {
        // The array size includes the closing zero, hence the minus one: four characters go, and
        // "Qt::Key_Left" is looked up as "Key_Left".
        const int k = KeyOf(value.mid(int(sizeof(shortcuts::kKeyPrefix)) - 1));
        if (k != 0) sequence = QKeySequence(k | shortcuts::ModifierOf(variant));
    } else {
        // The modifier reaches only the first chord: with the Shift variant, "Ctrl+K, Ctrl+C"
        // becomes "Shift+Ctrl+K, Ctrl+C".
        const QString text = QLatin1String(shortcuts::ModifierTextOf(variant)) + value;
        sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    }
    if (!shortcuts::IsUsable(sequence)) {
        shortcuts::LogSkipped(m_strGroup, action, value);
        return QKeySequence();
    }
    Remember(action, sequence);
    return sequence;
}

QShortcut* CShortcutSettings::CreateShortcut(QWidget* parent, const QString& action, int variant)
{
    const QKeySequence sequence = KeySequence(action, variant);
    // Callers must expect null for an action without a usable binding. Otherwise the parent widget
    // owns the new shortcut, and each call makes another one.
    if (sequence.isEmpty()) return nullptr;
    auto* shortcut = new QShortcut(sequence, parent);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

void CShortcutSettings::Remember(const QString& action, const QKeySequence& sequence)
{
    if (m_strGroup.isEmpty() || action.isEmpty() || sequence.isEmpty()) return;
    auto group = std::find_if(m_Cache.begin(), m_Cache.end(), [&](const SGroup& g) { return g.name == m_strGroup; });
    if (group == m_Cache.end()) {
        m_Cache.push_back(SGroup{m_strGroup, {}});
        // The iterator from the search was the end position, so it is set anew to the added
        // element; the same goes for the action below.
        group = m_Cache.end() - 1;
    }
    auto entry = std::find_if(group->actions.begin(), group->actions.end(),
                              [&](const SAction& a) { return a.name == action; });
    if (entry == group->actions.end()) {
        group->actions.push_back(SAction{action, {}});
        entry = group->actions.end() - 1;
    }
    // Variants of an action share one list in the order of their first lookup. Asking for the
    // plain and then the Shift form of "Qt::Key_Left" gives a count of 2 with the plain one at
    // index 0; asking again adds nothing.
    if (std::find(entry->sequences.begin(), entry->sequences.end(), sequence) == entry->sequences.end())
        entry->sequences.push_back(sequence);
}

// The result points into the cache, so it must not be kept across a Remember or ClearCache call.
const CShortcutSettings::SAction* CShortcutSettings::FindAction(const QString& group, const QString& action) const
{
    for (const SGroup& g : m_Cache) {
        if (g.name != group) continue;
        for (const SAction& a : g.actions)
            if (a.name == action) return &a;
        // Remember keeps one entry per group name, so no later entry can match.
        return nullptr;
    }
    return nullptr;
}

int CShortcutSettings::Count(const QString& group, const QString& action) const
{
    const SAction* a = FindAction(group, action);
    return a != nullptr ? int(a->sequences.size()) : 0;
}

QKeySequence CShortcutSettings::CachedSequence(const QString& group, const QString& action, int index) const
{
    const SAction* a = FindAction(group, action);
    // An unknown action or an index outside 0 to Count - 1 gives an empty sequence.
    if (a == nullptr || index < 0 || index >= int(a->sequences.size())) return QKeySequence();
    return a->sequences[std::size_t(index)];
}

// Forgets the remembered sequences only; the settings and the current group stay, and later
// lookups fill the cache again.
void CShortcutSettings::ClearCache() { m_Cache.clear(); }
