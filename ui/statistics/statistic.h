#pragma once
// Usage counters in their least form: named counts for the current run, and the window that will show
// them. The statistics issue stores them and sends them on.
#include <QDialog>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

class HDRStatistic {
public:
    explicit HDRStatistic(const QString& userDataFolder) : m_strFolder(userDataFolder) {}
    // Counted from the GUI thread and from the batch run's thread.
    void addValue(const QString& key, qint64 amount)
    {
        QMutexLocker lock(&m_Lock);
        m_Values[key] += amount;
    }
    qint64 value(const QString& key) const
    {
        QMutexLocker lock(&m_Lock);
        return m_Values.value(key, 0);
    }

private:
    QString m_strFolder;
    mutable QMutex m_Lock;
    QHash<QString, qint64> m_Values;
};

class HDRStatisticWindow : public QDialog {
public:
    explicit HDRStatisticWindow(QWidget* parent) : QDialog(parent) {}
};
