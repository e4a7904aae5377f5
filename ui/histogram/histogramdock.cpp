/*
 * Builds a dock with a row of five switches above a clickable picture, sized from the desktop. The
 * picture comes from outside: a toggle or a click only emits a signal, and whoever draws reads the
 * switches back through checkState.
 */
#include "ui/histogram/histogramdock.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/core/settings/image.h"
#include "ui/docks/richtooltip.h"

void _QLabel::mousePressEvent(QMouseEvent* event)
{
    // The label's own press handling runs first, so a slot on clicked() meets a label that has
    // finished with the event.
    QLabel::mousePressEvent(event);
    emit clicked();
}

QSize HDRHistogramDockWidget::PictureSizeFor(int desktopWidth, int desktopHeight)
{
    // With a dock width of 382 the extra is 100, which gives a picture of 348 x 225. The division
    // is in integers, so an extra of 101 also yields 75 in the height.
    const int extra = FixedWidthFor(desktopWidth, desktopHeight) - 282;
    return QSize(extra + 248, 3 * extra / 4 + 150);
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    ContentLayout()->setSizeConstraint(QLayout::SetFixedSize);
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    ContentLayout()->addLayout(row);
    struct SSwitch {
        const char* text;
        const char* tooltip;
        const char* sheet;
        bool on;
    };
    static const SSwitch kSwitches[5] = {
        {QT_TR_NOOP("Luminanz"), "tooltip Histogramm Luminanz", "QCheckBox { font: 16px; }", true},
        {QT_TR_NOOP("R"), "tooltip Histogramm Rotanteil", "QCheckBox { color: red; font: 16px; }", true},
        {QT_TR_NOOP("G"), "tooltip Histogramm Grünanteil", "QCheckBox { color: green; font: 16px; }", true},
        {QT_TR_NOOP("B"), "tooltip Histogramm Blauanteil", "QCheckBox { color: blue; font: 16px; }", true},
        {QT_TR_NOOP("kumulativ"), "tooltip Histogramm kumulativ", "QCheckBox { font: 14px; }", false},
    };
    for (int i = 0; i < 5; ++i) {
        m_pChecks[i] = new QCheckBox(tr(kSwitches[i].text), ContentWidget());
        m_pChecks[i]->setToolTip(RichToolTip(tr(kSwitches[i].tooltip)));
        m_pChecks[i]->setChecked(kSwitches[i].on);
        m_pChecks[i]->setStyleSheet(QString::fromUtf8(kSwitches[i].sheet));
        row->addWidget(m_pChecks[i]);
    }
    // Connected after the states are set, so building the dock asks for no drawing.
    for (QCheckBox* box : m_pChecks) connect(box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);

    m_pPictureLabel = new _QLabel(this);
    ContentLayout()->addWidget(m_pPictureLabel);
    m_pPictureLabel->setFixedSize(PictureSizeFor(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight()));
    connect(m_pPictureLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);
    // Nothing has been laid out yet, so the content takes its hinted size here; the dock's fixed
    // height in the next step is read from it.
    ContentWidget()->resize(ContentWidget()->sizeHint());
    setFixedHeight(ContentWidget()->height() + 25);
}

int HDRHistogramDockWidget::checkState(int index) const
{
    // An index outside 0..4 counts as off, and the range test has to stay in front of the array
    // access.
    return index >= 0 && index < 5 && m_pChecks[index]->isChecked() ? 1 : 0;
}
