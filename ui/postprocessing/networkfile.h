#pragma once
// Network files: a description (".xai", also ".ai"), a Qt ini file with one key per value of the network
// record, and its side file (".dat" beside it), header-less little-endian data: the source and destination
// training images (RGB48, unless the description's disableImageSaving is true) followed by the four weight
// matrices. The writer writes the trainer's network; one reader replaces the trainer's network, the other
// fills a network slot of the engine.
//
// Network files come from shared projects, databases and add-ons, so both readers check the whole pair
// before they change anything: channel counts 1 or 3, destination blocks of 1 to 3 pixels, source blocks
// up to MP_NN_MAXBLOCK, an input layer that matches the block and options, layers of at least the
// destination block's values and within MP_NN_MAXNEURONS, training images of an accepted size, all
// products in 64 bits, and a side file exactly as long as the description says. A refused pair throws
// CNetworkFileError naming the file and leaves the trainer or the slot as it was.
#include <QString>

#include <stdexcept>

class CNetworkFileError : public std::runtime_error {
public:
    explicit CNetworkFileError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

class CNetworkFile {
public:
    // The side file of a description: same folder, the file name's complete base name and ".dat". Only the
    // file name is changed, never a folder.
    static QString sideFilePath(const QString& descriptionPath);
    // The path a network is exported to: ".xai" appended unless the name ends in ".xai" or ".ai", so that the
    // side file never takes the description's place.
    static QString exportPath(const QString& path);

    // Writes the trainer's network (description and side file, the training images unless
    // disableImageSaving). Returns false, writing nothing, for an empty path or a trainer without network
    // and training images. Throws when a file cannot be written.
    static bool exportTrainer(const QString& path, bool disableImageSaving);

    struct TrainerImport {
        bool found = false;       // a description was read (else the trainer was cleared)
        bool network = false;     // the trainer holds a network now
        int subdivide = 1;        // the description's subdivide, for the training area's field
    };
    // Replaces the trainer's network by the file's, configured with `seed`. A missing description (after
    // the ".xai" to ".ai" fall-back of the file name) clears the trainer and its training images. With
    // loadDataBuffer the training images are re-created at the description's size and the side file is
    // read; without it the trainer has no training images and zero weights. Takes the engine run lock
    // while it replaces the record. Throws for a refused pair (nothing changed).
    static TrainerImport importTrainer(const QString& path, bool loadDataBuffer, int seed);

    // Registers the file's network in network slot `slot` (0..255) with its weights. Returns false when
    // nothing was registered: an empty path, no file (also after the ".aix" to ".ai" fall-back of the file
    // name), a slot outside 0..255, or a description without a network (the slot is then emptied). Throws
    // for a refused pair (the slot keeps what it held).
    static bool importSlot(const QString& path, int slot);
};
