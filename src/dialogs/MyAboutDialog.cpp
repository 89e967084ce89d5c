#include "dialogs/MyAboutDialog.h"

#include "MyAppMainPanel.h"
#include "db/MyWordLearningDbFile.h"
#include "edit/MyEditDialogLayout.h"
#include "prgutil/AppUtil.h"
#include "prgutil/FontProperty.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/MyRegUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "textstyle/MyDocument.h"
#include "uiutilandroid/ComboBoxWidget.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/ImageSource.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyException.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilSort.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

QString escaped(const QString &text) { return text.toHtmlEscaped(); }

// A plain text as HTML: escaped, its line breaks kept.
QString plainAsHtml(const QString &text) { return escaped(text).replace(u"\n"_s, u"<br>"_s); }

QString readAsset(const QString &name)
{
    ImageSource::registerAssets();
    QFile file(u":/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        throw MyFileSystemError(u"The program file cannot be read: "_s + name);
    return QString::fromUtf8(file.readAll());
}

const QStringList moduleExtensions{u".wl"_s, u".wdic"_s, u".audx"_s, u".imgx"_s};

} // namespace

MyAboutDialog::MyAboutDialog()
{
    dbSpinner.id = u"dbSpinner"_s;
    deleteButton.id = u"deleteButton"_s;
    aboutTextView.id = u"aboutTextView"_s;
    aboutScrollView.id = u"aboutScrollView"_s;
    okButton.id = u"okButton"_s;
}

void MyAboutDialog::loadForm()
{
    MyVector<Value> codes;
    for (const auto &db : MyDbUtil::getDbs(true))
        if (const auto code = db->getModuleCode())
            codes.add(*code);
    MyUtil::sortVectorOneDimension(codes, -1, true);

    title = tr(u"License"_s);
    deleteButton.setOnClickListener([this] { onDelete(); });
    deleteButton.visibility = View::GONE;
    m_chosenCode = PROGRAM_CODE;

    dbSpinner.clearItems();
    dbSpinner.addItem(PROGRAM_CODE, AppUtil::getProgramNameStr());
    for (const Value &code : codes)
        if (MyDbUtil::getWordDb(code.toString()))
            dbSpinner.addItem(code, code.toString());
    dbSpinner.setSelection(0);
    dbSpinner.onItemSelectedListener = [this] { MyUtil::runReportingErrors([this] { refreshText2(dbSpinner.selectedItem); }); };

    okButton.setText(u" "_s + tr(u"Ok"_s) + u" "_s);
    okButton.setOnClickListener([this] { detach(dismiss()); });

    QString text;
    try {
        text = getLicenseText();
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
    aboutTextView.setTextColor(QRgb(0xFF000000u | uint32_t(FontProperty::getProgramForeground())));
    showText(text, false);
}

void MyAboutDialog::refreshText2(const ComboBox::Item &item)
{
    const QString code = item ? item->code.toString() : PROGRAM_CODE;
    m_chosenCode = code;
    deleteButton.visibility = code == PROGRAM_CODE ? View::GONE : View::VISIBLE;
    QString text;
    try {
        text = getLicenseText();
    } catch (...) {
        MyUtil::msgError(std::current_exception());
        text = u"*"_s;
    }
    showText(text, true);
    aboutScrollView.scrollTo();
}

void MyAboutDialog::showText(const QString &html, bool detectLinks)
{
    MyDocument::Options options;
    options.detectLinks = detectLinks;
    aboutTextView.setTextSpanned(MyDocument::fromHtml(html, options));
    if (hasState())
        state().setState();
}

QString MyAboutDialog::getLicenseText()
{
    const QString body = m_chosenCode == PROGRAM_CODE ? programText() : moduleText();
    return u"<html><body>"_s + body + u"</body></html>"_s;
}

QString MyAboutDialog::programText()
{
    const QString header = AppUtil::getProgramNameStr() + u"  v"_s + MyRegUtil::getProgramVersion() + u"a\n\n"_s
                           + tr(u"Author"_s) + u": "_s + AppUtil::getAuthorStr() + u"\n"_s + tr(u"Web_page"_s)
                           + u": "_s + MyHomePageUtil::getMyHomePage() + u"\n\n"_s;
    try {
        const QString name = MyLanguageUtil::getCurLanguageCode() == u"hu"_s ? u"license/license_hu.txt"_s
                                                                              : u"license/license_en.txt"_s;
        return plainAsHtml(header + readAsset(name));
    } catch (...) {
        MyUtil::msgError(std::current_exception());
        return QString();
    }
}

QString MyAboutDialog::moduleText()
{
    const auto db = MyDbUtil::getWordDb(m_chosenCode);
    if (!db)
        return QString();
    const auto bold = [](const QString &text) { return u" <b>"_s + escaped(text) + u"</b><br>"_s; };
    return tr(u"Abbreviation_of_module_name_"_s) + bold(m_chosenCode) + tr(u"Module_name_"_s) + bold(db->getModuleName())
           + tr(u"Language"_s) + u":"_s + bold(db->getLanguage()) + tr(u"File_path_"_s) + bold(db->getFilePath())
           + u"<br><hr><br>"_s + tr(u"Information"_s) + u":<br><br>"_s + plainAsHtml(db->getLicenseText().value_or(QString()));
}

void MyAboutDialog::onDelete()
{
    MyUtil::runReportingErrors([this] {
        const auto db = MyDbUtil::getWordDb(m_chosenCode);
        if (!db)
            throw MyStateError(u"No module: "_s + m_chosenCode);
        deleteModule(m_chosenCode, db->getModuleName(), dbSpinner.selectedItem);
    });
}

void MyAboutDialog::deleteModule(const QString &moduleCode, const QString &moduleName, const ComboBox::Item &item)
{
    const QString message = tr(u"Module_name_"_s) + u" "_s + moduleName + u"\n\n"_s
                            + tr(u"Are_you_sure_you_want_to_delete_this_item_"_s);
    MyUtil::msgYesNo(QString(), message, [this, moduleCode, item] {
        try {
            MyDbUtil::getInstance().closeDatabases();
            for (const QString &path : moduleFiles(MyDbUtil::getDatabasePath(), moduleCode))
                if (!QFile::remove(path))
                    throw MyFileSystemError(u"The file cannot be deleted: "_s + path);
            dbSpinner.remove(item);
            dbSpinner.setSelection(0);
            refreshText();
        } catch (...) {
            MyUtil::msgError(std::current_exception());
        }
        MyUtil::runReportingErrors([] { MyDbUtil::openDatabases(); });
    }, nullptr);
}

QStringList MyAboutDialog::moduleFiles(const QString &folder, const QString &moduleCode)
{
    QStringList files;
    if (moduleCode.isEmpty() || !MyDbUtil::isPlainFileName(moduleCode))
        return files;
    const QDir dir(folder);
    for (const QFileInfo &entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QString name = entry.fileName();
        const bool own = std::any_of(moduleExtensions.begin(), moduleExtensions.end(), [&](const QString &extension) {
            return name.compare(moduleCode + extension, Qt::CaseInsensitive) == 0;
        });
        if (own && entry.isFile())
            files += entry.absoluteFilePath();
    }
    return files;
}

Twin MyAboutDialog::build(WidgetState &state)
{
    const QColor barColor = myAppMainPanel ? myAppMainPanel->actionBarColor : MyColor::MyBlue3;
    const Twin bar = m_topBar.build(this->state(), title, barColor);
    const Twin chooserRow =
        LinearLayoutWidget(&state)
            .isColumn(false)
            .layout_width(View::MATCH_PARENT)
            .layout_marginTop(20)
            .layout_marginBottom(10)
            .layout_marginLeft(10)
            .layout_marginRight(10)
            .gravity(u"center_horizontal"_s)
            .children({ComboBoxWidget(dbSpinner, &state)
                           .layout_width(View::MATCH_PARENT)
                           .layout_marginRight(10)
                           .layout_gravity(u"center_vertical"_s),
                       ImageButtonWidget(&state)
                           .imageButton(deleteButton)
                           .image(SpecUtil::getAssetImage(u"icon_delete.png"_s))
                           .tint(MyColor::MyGray1.rgba())
                           .layout_width(32)
                           .layout_height(32)
                           .layout_marginLeft(8)
                           .layout_marginRight(8)
                           .padding(4)
                           .layout_gravity(u"center_vertical"_s)});
    const Twin text = ScrollViewWidget({LinearLayoutWidget(&state)
                                            .isColumn(true)
                                            .layout_width(View::MATCH_PARENT)
                                            .children({TextViewWidget(&state)
                                                           .textView(aboutTextView)
                                                           .fontSize(16)
                                                           .layout_width(View::MATCH_PARENT)
                                                           .layout_marginTop(5)
                                                           .layout_marginBottom(5)
                                                           .layout_marginLeft(10)
                                                           .layout_marginRight(10)})},
                                       &state)
                          .scrollView(aboutScrollView)
                          .layout_width(View::MATCH_PARENT)
                          .layout_height(View::MATCH_PARENT)
                          .layout_marginTop(10)
                          .layout_marginLeft(10)
                          .layout_marginRight(10);
    return MyEditDialogLayout::centredColumn(state, bar, {chooserRow, text, MyEditDialogLayout::wideButton(state, okButton)});
}
