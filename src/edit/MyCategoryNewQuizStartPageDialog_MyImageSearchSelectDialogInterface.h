#pragma once

#include "util/MyObject.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class MyCategoryNewQuizStartPageDialog;

// Receives the picture chosen in the picture search for a quiz start page; it is the listener
// handed to the picture search's opener.
class MyCategoryNewQuizStartPageDialog_MyImageSearchSelectDialogInterface : public MyObject {
public:
    using Text = std::optional<QString>;

    explicit MyCategoryNewQuizStartPageDialog_MyImageSearchSelectDialogInterface(
        const std::shared_ptr<MyCategoryNewQuizStartPageDialog> &dialog)
        : m_dialog(dialog)
    {
    }
    void resultOfMyImageSearchSelectDialogInterface(const Text &tmpFileName, const std::optional<QByteArray> &tmpData,
                                                    const Text &imageUrl, const Text &author);
    QString toString() const override { return QStringLiteral("MyCategoryNewQuizStartPageDialog"); }

private:
    std::weak_ptr<MyCategoryNewQuizStartPageDialog> m_dialog;
};
