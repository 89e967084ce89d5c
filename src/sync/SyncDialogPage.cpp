#include "sync/SyncDialogPage.h"

#include "MyAppMainPanel.h"
#include "edit/MyEditDialogLayout.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"

Twin SyncDialogPage::frame(WidgetState &s, std::vector<Twin> content, Button *left, Button &right,
                           const QString &rightStyle)
{
    const QColor barColor = myAppMainPanel ? myAppMainPanel->actionBarColor : MyColor::MyBlue3;
    const Twin form = ScrollViewWidget({LinearLayoutWidget(&s)
                                            .isColumn(true)
                                            .layout_width(View::MATCH_PARENT)
                                            .padding(10)
                                            .children(std::move(content))},
                                       &s)
                          .layout_width(View::MATCH_PARENT)
                          .layout_height(View::MATCH_PARENT);
    return MyEditDialogLayout::centredColumn(s, m_topBar.build(state(), title, barColor),
                                             {form, MyEditDialogLayout::buttonRow(s, left, right, rightStyle)});
}

namespace {

// More than the longest text of the pages needs in any language at the column's width.
constexpr int wrappedLineLimit = 12;

} // namespace

TextViewWidget SyncDialogPage::wrapping(TextViewWidget text)
{
    text.layout_width(View::MATCH_PARENT).maxLines(wrappedLineLimit);
    return text;
}

Twin SyncDialogPage::heading(WidgetState &s, const QString &key, const QColor &color)
{
    return wrapping(TextViewWidget(&s).text(MyUtil::fordit2(key)).fontSize(20).fontWeight(QFont::Bold)
                        .color(color.rgba()).layout_marginTop(8));
}

Twin SyncDialogPage::paragraph(WidgetState &s, const QString &key)
{
    return wrapping(TextViewWidget(&s).text(MyUtil::fordit2(key)).fontSize(16).layout_marginTop(12));
}

Twin SyncDialogPage::explanation(WidgetState &s)
{
    return paragraph(s, QStringLiteral("During_synchronization_the_program_saves_your__own_word_lists__and_learning_"
                                       "results_so_you_won_t_loose_it__This_way_if_you_need_to_reinstall_or_change_"
                                       "your_device_you_can_carry_on_with_learning_where_you_left_off_"));
}
