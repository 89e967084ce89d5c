#pragma once

#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/ComboBox.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/ScrollViewA.h"
#include "uiutilandroid/TextView.h"

#include <QString>
#include <QStringList>

#include <functional>

// The About page: a chooser of the program or one installed module, the text of the choice (the
// program's name, version, author, web page and licence, or the module's code, name, language,
// file and content licence), and the deletion of the chosen module.
class MyAboutDialog : public MyStackSubPanel {
public:
    // The chooser's code of the program item.
    static inline const QString PROGRAM_CODE = QStringLiteral("_");

    MyAboutDialog();

    void initState() override { loadForm(); }
    void loadForm();
    // The page text of the chosen code as an HTML document; texts from module files are escaped.
    QString getLicenseText();
    void refreshText2(const ComboBox::Item &item);
    void refreshText() { refreshText2(dbSpinner.selectedItem); }
    void onDelete();
    // Asks, then closes the module files, deletes the module's own files and shows the program
    // item; the module files are opened again in every case.
    void deleteModule(const QString &moduleCode, const QString &moduleName, const ComboBox::Item &item);
    Twin build(WidgetState &state) override;

    // The module's own files in folder: the code followed by a known extension (".wl", ".wdic",
    // ".audx", ".imgx") in any case, regular files only. A code that is not a plain file name has none.
    static QStringList moduleFiles(const QString &folder, const QString &moduleCode);

    const QString &chosenCode() const { return m_chosenCode; }

    QString title;
    ComboBox dbSpinner;
    ImageButton deleteButton;
    TextView aboutTextView;
    ScrollViewA aboutScrollView;
    Button okButton;

private:
    void showText(const QString &html, bool detectLinks);
    QString programText();
    QString moduleText();

    QString m_chosenCode = PROGRAM_CODE;
    MyPageTopBar m_topBar;
};
