#include "ui/painters/sepa_maskcontrols.h"

#include <QVBoxLayout>

#include "model/painter/mask_container.h"
#include "ui/painters/selectivepainterwindow.h"

namespace sepa_maskcontrols {

// Types in the order the panel presents them.
constexpr int kPanelOrder[CSePa_MaskDescription::kTypeCount] = {0, 4, 5, 1, 2, 3};

// The first enabled sub-type id of the type; -1 when it has none.
int FirstEnabledSubType(int type)
{
    for (int i = 0; i < int(CSePa_MaskDescription::sGetCount(type)); ++i) {
        const int id = CSePa_MaskDescription::sGetSubType(type, i);
        if (id >= 0 && CSePa_MaskDescription::sIsEnabled(type, id)) return id;
    }
    return -1;
}

}  // namespace sepa_maskcontrols

CSePa_MaskControls::CSePa_MaskControls(CSelectivePainter* window) : CSePa_ControlBase(window, window)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);

    // Composite and texture pages, one above the other; only the composite masks are offered.
    auto* pages = new QWidget;
    auto* column = new QVBoxLayout(pages);
    for (int type : {1, 2}) {
        auto* page = new QWidget(pages);
        auto* layout = new QVBoxLayout(page);
        if (type == 1) COM_BuildPage(layout); else TXT_BuildPage(layout);
        page->setVisible(type == 1);
        column->addWidget(page);
    }
    column->addStretch(1);
    setWidget(pages);
    setWidgetResizable(true);
}

int CSePa_MaskControls::TypeFlag(int type)
{
    static constexpr int kFlags[CSePa_MaskDescription::kTypeCount] = {1, 4, 8, 32, 2, 16};
    return type >= 0 && type < CSePa_MaskDescription::kTypeCount ? kFlags[type] : 0;
}

void CSePa_MaskControls::SetEnabledTypes(int flags)
{
    m_EnabledTypes.clear();
    m_iFirstEnabledType = -1;
    for (int type : sepa_maskcontrols::kPanelOrder)
        if ((flags & TypeFlag(type)) != 0 && sepa_maskcontrols::FirstEnabledSubType(type) >= 0) m_EnabledTypes.push_back(type);
    if (m_EnabledTypes.empty()) return;
    m_iFirstEnabledType = m_EnabledTypes.front();
    // Selecting again also has the painter compute its first result with every active mask.
    const CSePa_MaskDescription selected = Window()->Masks()->Selected();
    for (int type : m_EnabledTypes)
        if (selected.m_iType == type && CSePa_MaskDescription::sIsEnabled(type, selected.m_iSubType)) {
            SelectMask(selected);
            return;
        }
    SelectMask(CSePa_MaskDescription(m_iFirstEnabledType, sepa_maskcontrols::FirstEnabledSubType(m_iFirstEnabledType)));
}

void CSePa_MaskControls::ResetTypes()
{
    m_EnabledTypes.clear();
    m_iFirstEnabledType = -1;
}

void CSePa_MaskControls::Update(quint32 flags)
{
    // Composite and texture pages
    if ((flags & 0x10) != 0) {
        UpdateImageParam();
        UpdateTextureParam();
    }
    COM_UpdateControls();
    TXT_UpdateControls();
}

void CSePa_MaskControls::SelectMask(const CSePa_MaskDescription& description)
{
    Q_EMIT SigSelected(description);
    Q_EMIT SigUpdate(0);
}
