#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The start page of a quiz list: a title, a description and a picture (pending until saved), with
// its start page text.
class MyQuizHeaderXml {
public:
    using Text = std::optional<QString>;

    // Neither title, description nor picture; an author alone does not count.
    bool isEmpty() const;
    // Replaces every value with those of the text; a later start page element wins.
    void setQuizHeaderXml(const Text &text);
    QString getQuizHeaderXml() const;

    Text title;
    Text description;
    Text image_tmpfilename;
    std::optional<QByteArray> image_tmpdata;
    Text image_url;
    Text image_author;
};
