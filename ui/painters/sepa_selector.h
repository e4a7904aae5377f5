#pragma once
// The texture selector: the central controls' page on which the user chooses the texture of a texture
// mask among the 64 user textures (engine slots 800..863), shown as an 8 x 8 grid of cells. Each cell's
// overlay buttons load an image into its slot (made tileable), save the slot's texture as an image file
// or delete it; below the grid the texture database controls load, save and reset the whole set, and the
// general controls close the page. Clicking a cell chooses its texture and closes the page.
//
// The selector holds no texture data: every refresh asks again which texture files exist, and the pixels
// live in the engine's slots.
#include <QString>
#include <QVector>
#include <QWidget>

class HDRMainWindow;
class CSePa_TextureThumbnail;
class CSePa_TextureDatabaseControls;
class CSePa_TextureGeneralControls;

// What the selector asks of the main window's user textures; the main window answers by default, tests
// put their own answers in.
class ISePa_TextureHost {
public:
    virtual ~ISePa_TextureHost() = default;
    virtual bool userTextureExists(int slot) = 0;
    // The image open dialog ("Bild einladen"); empty when cancelled.
    virtual QString getOpenImageFileName() = 0;
    // 0 when the slot's texture was made from the image and loaded.
    virtual int createUserTextureFromImage(const QString& path, int slot) = 0;
    // The save dialog "Textur als Bilddatei speichern" and the writer.
    virtual void saveTextureImage(int slot) = 0;
    virtual int removeUserTexture(int slot) = 0;
    virtual void removeAllUserTextures() = 0;
    virtual void reloadUserTextures() = 0;
    virtual QString getOpenTextureDatabaseFileName() = 0;
    virtual QString getSaveTextureDatabaseFileName() = 0;
    // 0 read (or written); -1 refused or failed, the set unchanged.
    virtual int loadTextureDatabase(const QString& path) = 0;
    virtual int saveTextureDatabase(const QString& path) = 0;
};

// Forwards to a main window; without one nothing exists and nothing is done.
class CSePa_MainWindowTextureHost : public ISePa_TextureHost {
public:
    explicit CSePa_MainWindowTextureHost(HDRMainWindow* window = nullptr) : m_pWindow(window) {}
    void SetWindow(HDRMainWindow* window) { m_pWindow = window; }

    bool userTextureExists(int slot) override;
    QString getOpenImageFileName() override;
    int createUserTextureFromImage(const QString& path, int slot) override;
    void saveTextureImage(int slot) override;
    int removeUserTexture(int slot) override;
    void removeAllUserTextures() override;
    void reloadUserTextures() override;
    QString getOpenTextureDatabaseFileName() override;
    QString getSaveTextureDatabaseFileName() override;
    int loadTextureDatabase(const QString& path) override;
    int saveTextureDatabase(const QString& path) override;

private:
    HDRMainWindow* m_pWindow;
};

class CSePa_Selector : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFirstSlot = 800;
    static constexpr int kTextures = 64;

    // The main window among the parent's ancestors answers for the user textures.
    explicit CSePa_Selector(QWidget* parent = nullptr);
    ~CSePa_Selector() override;

    // Puts another host in place (not owned; null restores the main window's).
    void SetHost(ISePa_TextureHost* host);

    // The current mask's texture slot when the selector opens (-1: none); its cell is marked.
    void SetSelectedTextureIndex(int index) { m_iSelectedTextureIdx = index; }
    int SelectedTextureIndex() const { return m_iSelectedTextureIdx; }
    bool AnyUserTexture() const { return m_bAnyUserTexture; }

    // Asks again which textures exist and redraws every cell.
    void UpdateThumbnails();
    // Hides the overlay buttons of every cell.
    void HideThumbnailButtons();
    // Cells of min(W / 8, H / 8) - 5 pixels, H less the bottom bar's reserve.
    void UpdateThumbnailSize();

    int Rows() const { return m_iRows; }
    int Columns() const { return m_iColumns; }
    CSePa_TextureThumbnail* Cell(int index) const;
    CSePa_TextureDatabaseControls* DatabaseControls() const { return m_pDatabaseControls; }
    CSePa_TextureGeneralControls* GeneralControls() const { return m_pGeneralControls; }

signals:
    void SigTextureSelect(int slot);
    void SigClose();

public slots:
    void OnTextureSelect(int cell);
    void OnTextureLoad(int cell);
    void OnTextureSave(int cell);
    void OnTextureDelete(int cell);
    void OnLoadSet();
    void OnSaveSet();
    void OnResetSet();
    void OnClose();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void InitThumbnails();
    void InitControls();
    ISePa_TextureHost& Host();
    bool IsValidCell(int cell) const { return cell >= 0 && cell < m_Cells.size(); }

    int m_iRows = 8;
    int m_iColumns = 8;
    int m_iSelectedTextureIdx = -1;
    bool m_bAnyUserTexture = false;
    QVector<CSePa_TextureThumbnail*> m_Cells;
    QWidget* m_pGrid = nullptr;
    CSePa_TextureDatabaseControls* m_pDatabaseControls = nullptr;
    CSePa_TextureGeneralControls* m_pGeneralControls = nullptr;
    ISePa_TextureHost* m_pHost = nullptr;
    CSePa_MainWindowTextureHost m_MainWindowHost;
};
