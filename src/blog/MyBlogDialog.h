#pragma once

#include "blog/MyBlog.h"
#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/ScrollViewA.h"
#include "uiutilandroid/TextView.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

// The news window: the list of the stored messages, or one message as formatted text with the
// facts of this installation filled in for its markers. Opening a message marks it read.
class MyBlogDialog : public MyStackSubPanel {
public:
    // In list mode.
    MyBlogDialog() = default;
    // Opens on the message.
    static std::shared_ptr<MyBlogDialog> fromBlog(const MyBlog &blog);

    void initState() override;
    Twin build(WidgetState &state) override;
    Button *escapeKeyButton() override { return &closeButton; }

    // Refreshes the news, then shows the list again; without a connection it says so only when
    // there is no message to show.
    QCoro::Task<> downloadAndRefresh();
    void fillWithBlogs();
    void fillWithBlogItem(const MyBlog &blog);
    // Every occurrence of the marker (as written, case and all) by the value in URL form;
    // no value leaves the text as it is.
    static QString urlReplace(const QString &text, const QString &marker, const std::optional<QString> &value);
    // The text with every marker of the installation's facts filled in.
    static QString withPlaceholders(const QString &text);

    QString title;
    TextView headingView;
    TextView bodyView;
    ScrollViewA bodyScroll;
    LinearLayout backRow;
    Button closeButton;
    // The shown rows of list mode, one per visible message.
    std::vector<MyBlog> listedBlogs;
    std::deque<LinearLayout> blogRows;
    // Set while one message is shown.
    std::optional<MyBlog> shownBlog;

private:
    Twin layout_blog_items(WidgetState &state);
    Twin getMyBlogRowLayout(WidgetState &state, size_t index);
    Twin layout_blog_item(WidgetState &state);
    Twin layout_blog_item_webview(WidgetState &state);
    void redraw();

    std::optional<MyBlog> m_openOn;
    MyPageTopBar m_topBar;
};
