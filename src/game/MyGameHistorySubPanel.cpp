#include "game/MyGameHistorySubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "game/MyGameHistoryResultAdapter.h"
#include "game/MyGameHistoryResultListView.h"
#include "prgutil/AppUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutil/MyAlert.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ListViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyDataStore.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

constexpr int64_t columnWidth = 550;

} // namespace

MyGameHistorySubPanel::MyGameHistorySubPanel(MyAppMainPanel &mainPanel) : m_mainPanel(mainPanel)
{
    commentTextView.id = u"gameHistoryCommentTextView"_s;
}

MyGameHistorySubPanel::~MyGameHistorySubPanel() = default;

std::shared_ptr<MyGameHistorySubPanel> MyGameHistorySubPanel::create(MyAppMainPanel &mainPanel)
{
    s_kept = std::make_shared<MyGameHistorySubPanel>(mainPanel);
    return s_kept;
}

void MyGameHistorySubPanel::initState()
{
    MyUtil::runReportingErrors([this] { loadGameHistoryMainLayout(); });
}

void MyGameHistorySubPanel::loadGameHistoryMainLayout()
{
    listView = std::make_unique<MyGameHistoryResultListView>();
    listView->myInit(std::static_pointer_cast<MyGameHistorySubPanel>(shared_from_this()));
    curTitle = tr(u"Game_history"_s);
    fillStackSubPanelTitleLayout();
    fillListView();
    handleCommentLayout();
}

MyStackMainPanel *MyGameHistorySubPanel::getStackMainPanel() { return &m_mainPanel; }

void MyGameHistorySubPanel::fillStackSubPanelTitleLayout()
{
    if (!m_mainPanel.isLastStackSubPanel(this))
        return;
    m_mainPanel.setTitleLayout(curTitle, {});
}

void MyGameHistorySubPanel::checkRefreshSubPanel()
{
    if (m_mainPanel.refreshAll || mustRefresh)
        refreshSubPanel();
}

void MyGameHistorySubPanel::refreshSubPanel()
{
    if (!mustRefresh)
        return;
    fillListView();
    handleCommentLayout();
    mustRefresh = false;
}

void MyGameHistorySubPanel::activateSubPanel()
{
    if (listView)
        rebuild();
}

void MyGameHistorySubPanel::rebuild()
{
    if (hasState())
        state().setState();
}

void MyGameHistorySubPanel::fillListView()
{
    const auto games = AppUtil::getSysDataDb().getLearnGames(std::nullopt, false);
    MyVector<int64_t> ids;
    for (int64_t row = 0; row < games->getRowCount(); ++row)
        ids.add(games->getLongValueAt(row, u"game_id"_s).value_or(0));
    listView->getMyAdapter()->sourceV = ids;
    rebuild();
}

void MyGameHistorySubPanel::handleCommentLayout()
{
    const bool empty = !listView || listView->getCount() == 0;
    commentTextView.setText(
        tr(u"You_have_no_completed_group_games_yet_"_s) + u"\n\n"_s
        + tr(u"First__a_group_game_must_be_created_on_the_game_s_launch__teacher__tablet_phone__by_selecting_any_word_list___to_which_players__students__can_join_in_"_s));
    commentTextView.setVisibility(empty ? View::VISIBLE : View::GONE);
    rebuild();
}

void MyGameHistorySubPanel::itemOperatorChooser(int64_t position, int64_t gameId, const QString &name)
{
    MyAlert alert(tr(u"Please_select_an_operation"_s));
    alert.addButtonWithImage(tr(u"Delete"_s), [weak = weak_from_this(), this, position, gameId, name] {
        if (const auto keep = weak.lock())
            deleteGameWithDialog(position, gameId, name);
    });
    alert.addCancelButton();
    alert.show();
}

void MyGameHistorySubPanel::deleteGameWithDialog(int64_t position, int64_t gameId, const QString &name)
{
    const QString question =
        MyUtilString::plainForMarkup(tr(u"Are_you_sure_you_want_to_delete_this_item_"_s) + u" ("_s + name + u')');
    MyUtil::msgYesNo(QString(), question, [weak = weak_from_this(), this, position, gameId] {
        const auto keep = weak.lock();
        if (!keep)
            return;
        MyUtil::runReportingErrors([this, position, gameId] {
            MyVector<int64_t> &shown = listView->getMyAdapter()->sourceV;
            // The list may have been reloaded since the menu opened: the position must still hold the game.
            if (position >= 0 && position < shown.size() && shown.get(position) == gameId)
                shown.removeAt(position);
            AppUtil::getSysDataDb().deleteLearnGame(gameId);
            rebuild();
            refreshSubPanel();
            handleCommentLayout();
        });
    }, nullptr);
}

Twin MyGameHistorySubPanel::build(WidgetState &s)
{
    std::vector<Twin> column;
    // An empty list would take the room the comment shows in.
    if (listView && listView->getCount() > 0)
        column.push_back(ListViewWidget(*listView, &s).layout_width(View::MATCH_PARENT).layout_height(View::MATCH_PARENT));
    column.push_back(TextViewWidget(&s)
                         .textView(commentTextView)
                         .fontSize(16)
                         // Wraps within the column.
                         .maxLines(8)
                         .color(MyColor::MyGray2.rgba())
                         .gravity(u"center"_s)
                         .layout_width(View::MATCH_PARENT)
                         .layout_marginTop(30)
                         .paddingLeft(10)
                         .paddingRight(10));
    return LinearLayoutWidget(&s)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({m_topBar.build(state(), curTitle, m_mainPanel.actionBarColor, m_mainPanel.actionBarVisible,
                                  m_mainPanel.getActionIcons(s)),
                   LinearLayoutWidget(&s)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)
                       .gravity(u"center_horizontal"_s)
                       .backgroundImage(u"images/category_background.svg"_s)
                       .children({LinearLayoutWidget(&s)
                                      .isColumn(true)
                                      .layout_width(columnWidth)
                                      .layout_height(View::MATCH_PARENT)
                                      .children(std::move(column))})});
}
