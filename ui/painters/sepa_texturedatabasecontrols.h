#pragma once
// The bottom bar of the texture selector. The database controls give access to the set of all 64 user
// textures: "Texturdatenbank" unfolds three set buttons (load, save, reset) that fold away half a second
// after the mouse has left and again at every show. The general controls hold the selector's close
// button. Both only forward clicks to the selector.
#include <QTimer>
#include <QWidget>

class CSePa_Selector;
class QPushButton;
namespace GUI {
class CPushButton;
class CPushButtonHideCapsule;
}

class CSePa_TextureDatabaseControls : public QWidget {
    Q_OBJECT
public:
    explicit CSePa_TextureDatabaseControls(CSePa_Selector* selector);

    // Shows the set buttons while unfolded; save and reset only with at least one user texture.
    void UpdateSetControls();

    bool SetControlsShown() const { return m_bSetControlsShown; }
    GUI::CPushButton* DatabaseButton() const { return m_pDatabase; }
    GUI::CPushButton* LoadButton() const { return m_pLoad; }
    GUI::CPushButton* SaveButton() const { return m_pSave; }
    GUI::CPushButton* ResetButton() const { return m_pReset; }
    GUI::CPushButtonHideCapsule* Capsule(int index) const { return m_pCapsules[index]; }
    QTimer* HideTimer() { return &m_HideTimer; }

public slots:
    void OnShowSetControls();
    void OnHideSetControls();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InitControls();

    CSePa_Selector* m_pSelector;
    bool m_bSetControlsShown = false;
    GUI::CPushButton* m_pDatabase = nullptr;
    GUI::CPushButton* m_pLoad = nullptr;
    GUI::CPushButton* m_pSave = nullptr;
    GUI::CPushButton* m_pReset = nullptr;
    // Database, load, save, reset.
    GUI::CPushButtonHideCapsule* m_pCapsules[4] = {};
    QTimer m_HideTimer;
};

class CSePa_TextureGeneralControls : public QWidget {
    Q_OBJECT
public:
    explicit CSePa_TextureGeneralControls(CSePa_Selector* selector);

    QPushButton* CloseButton() const { return m_pClose; }

private:
    void InitControls();

    CSePa_Selector* m_pSelector;
    QPushButton* m_pClose = nullptr;
};
