#pragma once
// The pictures of the composite masks: one 16-bit RGB image per enabled Composite slot at the painter's
// working size, a checkerboard working image that stands in for a slot without a picture, and an empty
// placeholder for requests that cannot be served. They are created and destroyed as a group, stored with
// the project and follow the window's geometry changes.
//
// Creation is cheap: new images are zeroed on first use, and the working image is painted with its
// checkerboard the first time it is asked for. Creating again at the same size keeps every picture; at
// another size the pictures with content are rescaled to it.
#include <QObject>
#include <QSize>
#include <array>
#include <memory>

#include "model/painter/buffer_container.h"

class QSettings;

class CSePa_ImageContainer : public QObject, public CSePa_BufferContainer<CSePa_ImageBuffer> {
    Q_OBJECT
public:
    static constexpr int kImages = 12;

    explicit CSePa_ImageContainer(QObject* parent = nullptr);
    ~CSePa_ImageContainer() override;

    // Throws Helper::CExceptionInvalidParameter for a size that is not positive (the images are
    // destroyed first).
    void tCreateImages(const QSize& size);
    void tDestroyImages();

    // The composite image of a slot while the container is created; otherwise the placeholder, emptied.
    CSePa_ImageBuffer* GetImageBuffer(int index);
    // The checkerboard working image (painted on first request); without samples when not created.
    CSePa_ImageBuffer* GetWorkingImage();

    // Writes "CompositeImageResolution", the Image_Composite_NN groups and the files of occupied images;
    // nothing when not created. Throws Helper::CExceptionIOFailure.
    void tSave(QSettings* settings, const QString& folder);
    // Reads them back at the stored resolution. Nothing stored: the images are destroyed. A resolution
    // that is not positive, beyond the loaders' limit or unlike the masks' size, and any unreadable file,
    // throw Helper::CExceptionIOFailure with the container as it was before the call.
    void tLoad(QSettings* settings, const QString& folder, const int* version, const QSize& maskSize);

    bool tPerformCrop(const int* index, const QRect& rect, CSePa_ImageBuffer& work) override;
    bool tPerformMirror(const int* index, CSePa_ImageBuffer& work) override;
    bool tPerformFlip(const int* index, CSePa_ImageBuffer& work) override;
    bool tPerformRotateLeft(const int* index, CSePa_ImageBuffer& work) override;
    bool tPerformRotateRight(const int* index, CSePa_ImageBuffer& work) override;

private:
    static bool IsEnabled(int index);
    bool tPerformTaskOnImages(int task, const int* index, const QRect& rect, CSePa_ImageBuffer& work);

    std::unique_ptr<CSePa_ImageBuffer> m_pPlaceholder;
    std::unique_ptr<CSePa_ImageBuffer> m_pWorkingImage;
    std::array<std::unique_ptr<CSePa_ImageBuffer>, kImages> m_Images;
    bool m_bCheckerboardPending = false;
};
