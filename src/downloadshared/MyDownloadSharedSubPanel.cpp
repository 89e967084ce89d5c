#include "downloadshared/MyDownloadSharedSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MyWordData.h"
#include "edit/MyCategoryEditListAdapter.h"
#include "learn/MyLearnUtil.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "sync/MySyncDisplayThread.h"
#include "uiutil/MyAlert.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ListViewWidget.h"
#include "uiutilandroid/SpaceWidget.h"
#include "util/MyColor.h"
#include "util/MyRunnable.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;
using Chosen = MySearchSharedDataStore;
using Words = MyCategoryEditDataStore;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

bool downloadOnTop(const MyAppMainPanel &main)
{
    return main.isStackSubPanelOfClassLastOpened<MyDownloadSharedSubPanel>();
}

bool isEmpty(const std::optional<QString> &text) { return MyUtilString::isEmptyText(text); }

} // namespace

MyDownloadSharedSubPanel::MyDownloadSharedSubPanel(MyAppMainPanel &mainPanel) : m_mainPanel(mainPanel)
{
    downloadButton.id = u"downloadButton"_s;
    giveItAGoButton.id = u"giveItAGoButton"_s;
    title = tr(u"Download_shared_word_lists_quizzes"_s);
    try {
        m_player = std::make_shared<MyPlayMp3>(this, u".testEd.mp3"_s, u".testEd.mp3"_s);
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
    addTopPageCommands();
}

MyDownloadSharedSubPanel::~MyDownloadSharedSubPanel()
{
    if (m_player)
        m_player->listener = nullptr;
}

std::shared_ptr<MyDownloadSharedSubPanel> MyDownloadSharedSubPanel::create(MyAppMainPanel &mainPanel)
{
    auto page = std::make_shared<MyDownloadSharedSubPanel>(mainPanel);
    s_current = page;
    return page;
}

void MyDownloadSharedSubPanel::addTopPageCommands()
{
    static const bool added = [] {
        MyAppMainPanel::otherMenuCommands.push_back({downloadOnTop, [] {
                                                         MyUtil::runReportingErrors([] {
                                                             if (const auto page = current())
                                                                 page->operation_OTHER_MENU();
                                                         });
                                                     }});
        return true;
    }();
    (void)added;
}

void MyDownloadSharedSubPanel::initState()
{
    const MyRouteArguments arguments = state().arguments();
    if (arguments && arguments->containsKey(u"runAfterOpen"_s))
        MyRunnable::from(arguments->get(u"runAfterOpen"_s))();
}

void MyDownloadSharedSubPanel::loadDownloadSharedSubPanel(const Chosen &chosen, MyCategoryEditDataStorePtr words)
{
    program_type = chosen.text(0, Chosen::PROGRAM_TYPE);
    reg_email_id = chosen.getLongValueAt2(0, Chosen::REG_EMAIL_ID).value_or(0);
    module_code = chosen.text(0, Chosen::MODULE_CODE);
    category_code = chosen.text(0, Chosen::CATEGORY_CODE);
    name = chosen.text(0, Chosen::NAME);
    description = chosen.text(0, Chosen::DESCRIPTION);
    folder_name = chosen.text(0, Chosen::FOLDER_NAME);
    image_url = chosen.text(0, Chosen::IMAGE_URL);
    image_author = chosen.text(0, Chosen::IMAGE_AUTHOR);
    lang1 = chosen.text(0, Chosen::LANG1);
    lang2 = chosen.text(0, Chosen::LANG2);
    is_quiz = chosen.text(0, Chosen::IS_QUIZ);
    quiz_header_xml = chosen.text(0, Chosen::QUIZ_HEADER_XML);
    difficulty = chosen.text(0, Chosen::DIFFICULTY);
    primary_tag = chosen.text(0, Chosen::PRIMARY_TAG);
    tags = chosen.text(0, Chosen::TAGS);
    categoryDS = std::move(words);
    const std::weak_ptr<MyStackSubPanel> weak = weak_from_this();
    AppUIUtil::runWithDownloadCheck(
        [weak] {
            if (const auto page = std::static_pointer_cast<MyDownloadSharedSubPanel>(weak.lock()))
                MyUtil::runReportingErrors([&page] { page->loadDownloadSharedSubPanel2(); });
        },
        [weak, this] {
            if (!weak.expired())
                m_mainPanel.goBack(false);
        },
        u"MIN"_s, true);
}

void MyDownloadSharedSubPanel::loadDownloadSharedSubPanel2()
{
    title = tr(u"Download_shared_word_lists_quizzes"_s);
    fillStackSubPanelTitleLayout();
    downloadButton.setText(tr(u"Download"_s));
    downloadButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { saveAndLearnCategory(); }); });
    giveItAGoButton.setText(tr(u"Give_it_a_go"_s));
    giveItAGoButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { operation_GIVE_IT_A_GO(); }); });
    categoryDS->sortByOrderNum();
    categoryEditListView = std::make_unique<MyCategoryEditListView>();
    categoryEditListView->id = u"categoryEditListView"_s;
    categoryEditListView->getMyAdapter()->myInit(categoryDS, this, this, false);
    rebuild();
}

void MyDownloadSharedSubPanel::setCategoryHeaderNameChanged(const Text &value)
{
    name = value;
    rebuild();
}

void MyDownloadSharedSubPanel::setCategoryHeaderDescriptionChanged(const Text &value)
{
    description = value;
    rebuild();
}

void MyDownloadSharedSubPanel::setCategoryHeaderFolderNameChanged(const Text &value)
{
    folder_name = value;
    rebuild();
}

void MyDownloadSharedSubPanel::setCategoryHeaderFileChanged(const Text &tmpFileName,
                                                            const std::optional<QByteArray> &tmpData,
                                                            const Text &imageUrl, const Text &author)
{
    headerImageTmpFileName = tmpFileName;
    headerImageTmpData = tmpData;
    image_url = imageUrl;
    image_author = author;
    rebuild();
}

void MyDownloadSharedSubPanel::operation_GIVE_IT_A_GO()
{
    if (MyUtilConvert::stringToBoolean(Value(is_quiz)))
        setToDownloaded();
    auto records = std::make_shared<MyVector<Value>>();
    const Words &words = *categoryDS;
    for (int64_t row = 0; row < words.getRowCount(); ++row) {
        const Text code = words.text(row, Words::WORD_CODE);
        std::shared_ptr<MyWordData> word;
        if (!isEmpty(code)) {
            word = std::make_shared<MyWordData>(code);
            word->initFull();
        }
        if (!word || isEmpty(word->enWord) || isEmpty(word->huWord))
            word = MyWordData::fromQuiz(code, words.text(row, Words::WORD1), words.text(row, Words::WORD2),
                                        Value(words.text(row, Words::IMAGE_URL)), words.text(row, Words::QUIZ_XML));
        if (!isEmpty(word->enWord) && !isEmpty(word->huWord))
            records->add(Value(word));
    }
    AppUIUtil::openGameTeacherSubPanel(MyModuleCategorySubCategory(u"CUSTOM"_s, std::nullopt, std::nullopt, std::nullopt),
                                       std::nullopt, true, image_url, lang1, lang2, is_quiz, quiz_header_xml, records);
}

void MyDownloadSharedSubPanel::operation_OTHER_MENU()
{
    MyAlert alert(tr(u"Please_select_an_operation"_s));
    alert.addCancelButton();
    alert.show();
}

void MyDownloadSharedSubPanel::playNextPlus()
{
    if (m_player)
        MyLearnUtil::interpretNextPlayOperation(*m_player);
}

MyStackMainPanel *MyDownloadSharedSubPanel::getStackMainPanel() { return &m_mainPanel; }

void MyDownloadSharedSubPanel::fillStackSubPanelTitleLayout()
{
    if (!m_mainPanel.isLastStackSubPanel(this))
        return;
    m_mainPanel.title = title;
    MyAppMainPanel::otherMenu().tooltipText = tr(u"Menu"_s);
    m_mainPanel.setTitleLayout(title, {&MyAppMainPanel::otherMenu()}, m_mainPanel.actionBarColor, true);
}

QCoro::Task<> MyDownloadSharedSubPanel::deactivateSubPanel()
{
    if (m_player && m_player->isPlaying())
        co_await m_player->pausePlay();
}

QCoro::Task<> MyDownloadSharedSubPanel::closeSubPanel()
{
    if (m_player) {
        const auto player = m_player;
        co_await player->stopPlay();
        player->deleteTestFiles();
    }
    try {
        MySyncDisplayThread::checkSync();
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}

void MyDownloadSharedSubPanel::rebuild()
{
    if (hasState())
        state().setState();
}

Twin MyDownloadSharedSubPanel::build(WidgetState &state)
{
    const Twin bar = m_topBar.build(this->state(), title, m_mainPanel.actionBarColor, m_mainPanel.actionBarVisible,
                                    m_mainPanel.getActionIcons(state));
    const auto button = [&state](Button &model, const QString &style) {
        return ButtonWidget(&state).button(model).buttonStyle(style).color(0xFFFFFFFFu).fontSize(18).maxLines(1)
            .layout_marginLeft(10).layout_marginRight(10);
    };
    const Twin list = categoryEditListView
                          ? Twin(ListViewWidget(*categoryEditListView, &state)
                                     .layout_width(MyCategoryEditListAdapter::listWidth)
                                     .layout_height(View::MATCH_PARENT))
                          : Twin(SpaceWidget(0, &state));
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({bar, LinearLayoutWidget(&state)
                            .isColumn(true)
                            .layout_width(View::MATCH_PARENT)
                            .layout_height(View::MATCH_PARENT)
                            .backgroundColor(MyColor::MyWhite3.rgba())
                            .backgroundImage(u"images/category_edit_background.svg"_s)
                            .gravity(u"center_horizontal"_s)
                            .children({list, LinearLayoutWidget(&state)
                                                 .gravity(u"center"_s)
                                                 .layout_marginTop(8)
                                                 .layout_marginBottom(12)
                                                 .children({button(downloadButton, u"blue"_s),
                                                            button(giveItAGoButton, u"orange"_s)})})});
}
