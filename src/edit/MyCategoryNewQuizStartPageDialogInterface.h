#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The receiver of a quiz start page confirmed in its dialog.
class MyCategoryNewQuizStartPageDialogInterface {
public:
    using Text = std::optional<QString>;
    virtual ~MyCategoryNewQuizStartPageDialogInterface() = default;
    virtual void quizStartPageChanged(const Text &title, const Text &description, const Text &imageTmpFileName,
                                      const std::optional<QByteArray> &imageTmpData, const Text &imageUrl,
                                      const Text &imageAuthor) = 0;
};
