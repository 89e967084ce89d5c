// The text import through the program's own file picker: the toolkit's file dialog, chosen in as
// a person chooses, by typing the path and Enter.

#include "EditorFixture.h"

#include "platform/PlatformRegistry.h"
#include "platform/QtFilePicker.h"
#include "support/SpinUntil.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ImportThroughTheDialog : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        PlatformRegistry::setFilePicker(std::make_unique<QtFilePicker>());
        // The folder the program was started from holds the file; it is not the home folder.
        ASSERT_TRUE(startFolder.isValid());
        startedIn = QDir::currentPath();
        QDir::setCurrent(startFolder.path());
    }
    void TearDown() override
    {
        if (QFileDialog *open = shownDialog())
            open->reject();
        QDir::setCurrent(startedIn);
        EditorFixture::TearDown();
    }
    static QFileDialog *shownDialog()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
                return dialog;
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir(startFolder.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir startFolder;
    QString startedIn;
};

TEST_F(ImportThroughTheDialog, ATypedPathAndEnterImportTheThreeLinesOfTheFile)
{
    writeFile(u"words.txt"_qs, "apple\talma\npear\tk\xc3\xb6rte\nplum\tszilva\n");
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, {});
    const auto page = openEditor(u"CODE0_1"_qs);
    pressMenuEntry(u"Import_from_text_file"_qs);

    QFileDialog *dialog = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (dialog = shownDialog()) != nullptr; }));
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(startFolder.path()).canonicalPath());
    auto *nameField = dialog->findChild<QLineEdit *>(u"fileNameEdit"_qs);
    ASSERT_TRUE(nameField);
    UserInput::type(nameField, u"words.txt"_qs);
    UserInput::key(nameField, Qt::Key_Return);

    ASSERT_TRUE(spinUntil([&] {
        settle();
        return page->categoryDS->getRowCount() == 5;
    })) << page->categoryDS->getRowCount() << " rows";
    EXPECT_EQ(page->categoryDS->text(2, MyCategoryEditDataStore::WORD1), u"apple"_qs);
    EXPECT_EQ(page->categoryDS->text(3, MyCategoryEditDataStore::WORD2), u"körte"_qs);
    EXPECT_EQ(page->categoryDS->text(4, MyCategoryEditDataStore::WORD1), u"plum"_qs);
    EXPECT_TRUE(page->changed);
    EXPECT_FALSE(shownDialog());
}

TEST_F(ImportThroughTheDialog, EscapeInTheDialogImportsNothing)
{
    writeFile(u"words.txt"_qs, "apple\talma\n");
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, {});
    const auto page = openEditor(u"CODE0_1"_qs);
    pressMenuEntry(u"Import_from_text_file"_qs);

    QFileDialog *dialog = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (dialog = shownDialog()) != nullptr; }));
    auto *nameField = dialog->findChild<QLineEdit *>(u"fileNameEdit"_qs);
    ASSERT_TRUE(nameField);
    UserInput::key(nameField, Qt::Key_Escape);
    ASSERT_TRUE(spinUntil([&] { return !shownDialog(); }));
    pass();
    EXPECT_EQ(page->categoryDS->getRowCount(), 2);
    EXPECT_FALSE(page->changed);
}

} // namespace
