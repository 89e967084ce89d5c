#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class ImageView;
class WidgetState;

// The picture commands that the list header, the word rows and the quiz slots share: the chooser
// of pick, information and delete, the information box, showing a picture reference, and writing
// a pending picture when its owner is saved.
class MyEditPictureCommands {
public:
    using Text = std::optional<QString>;
    struct Actions {
        std::function<void()> pick;
        std::function<void()> information;
        std::function<void()> remove;
    };

    // Without a picture reference the pick runs at once; else an alert offers the three and
    // cancel. Failures of pick and delete go to the error box.
    static void choose(const Text &imageUrl, const Actions &actions);
    static void showInformation(const Text &imageUrl, const Text &author);
    // The reference through the picture download, with the error picture when it fails.
    static void showReference(ImageView &view, const Text &reference, WidgetState *state);
    // Writes a pending picture, reduced, under its temporary name into the folder of pictures
    // waiting for upload; the name is its reference from then on.
    static QString writePending(const QString &tmpFileName, const QByteArray &bytes);
};
