#pragma once

#include "uiutilandroid/ImageSource.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/Twin.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class UiContext;
class WidgetState;

// The side drawer, the program's main menu: its rows (header, entries, group captions, dividers),
// made anew at every build so the counts are current, and the commands of its entries.
class MyNavigationDrawerManager {
public:
    enum class RowKind { Header, Entry, Group, Line };
    struct Row {
        RowKind kind;
        ImageSource picture;  // an entry's picture
        QString html;     // the row's text in the HTML subset
        QString command;  // an entry's command
        std::optional<QString> count;
        std::shared_ptr<LinearLayout> model;  // an entry's tappable row
    };

    // The drawer over the rows, refilled now; context becomes the drawer's own.
    Twin build(WidgetState &state, std::shared_ptr<UiContext> context);
    void fillSlidingMenu();
    void removeAllMenus() { m_rows.clear(); }
    void addHeaderView(const QString &html);
    void addGroupView(const QString &html);
    void addButtonView(const ImageSource &picture, const QString &html, const QString &command,
                       const std::optional<QString> &count = std::nullopt);
    void addLineView();

    // Closes the drawer, then runs the entry's command.
    void onClickEntry(const QString &command);
    // Runs a command; an unknown one does nothing, a failing one goes to the error box.
    static void onClickByActionCommand(const QString &command);

    const std::vector<Row> &rows() const { return m_rows; }
    const std::shared_ptr<UiContext> &context() const { return m_context; }

    // The width of the drawer panel, in logical pixels.
    static constexpr int drawerWidth = 304;

private:
    static std::optional<QString> countText(int64_t count);
    static int64_t uploadCount();
    static int64_t unreadNewsCount();
    Twin buildRow(WidgetState &state, const Row &row) const;

    std::shared_ptr<UiContext> m_context;
    std::vector<Row> m_rows;
};
