#pragma once

#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/CheckBox.h"
#include "uiutilandroid/ScrollViewA.h"
#include "uiutilandroid/TextView.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class MyDownloadSite;
class MyDownloadStatus;

// The chooser of what to download before a page that needs module files opens: one row per group
// of files with its size, a running total, and either "Download" (the choices go into the status
// and the download page takes over) or the left button, which leaves without downloading.
class MyDownloadModuleChooserDialog : public MyStackSubPanel {
public:
    using Action = std::function<void()>;

    // The rows, top to bottom.
    enum Row { WordLists, A1, A2, B1, B2, TOUR, ECON, Other, ExternalDictionary, rowCount };

    MyDownloadModuleChooserDialog(std::shared_ptr<MyDownloadSite> site, std::shared_ptr<MyDownloadStatus> status,
                                  QString moduleCode, Action onDone, Action onLeave);

    void countDownloadSize();
    void startDownload();
    void leave();

    Twin build(WidgetState &state) override;
    Button *enterKeyButton() override { return &downloadButton; }
    Button *escapeKeyButton() override { return &leftButton; }

    std::shared_ptr<MyDownloadSite> curSite;
    std::shared_ptr<MyDownloadStatus> status;
    QString moduleCode;
    Action onDone;
    Action onLeave;
    QString title;
    TextView headTextView;
    TextView totalTextView;
    std::array<CheckBox, rowCount> rows;
    Button leftButton;
    Button downloadButton;

private:
    // The group code a row's size counts under; none for the Other row.
    static std::optional<QString> rowCode(Row row);
    double rowSize(Row row) const;
    void setUpRows();
    void redraw();

    bool m_leaving = false;
    ScrollViewA m_scroll;
    MyPageTopBar m_topBar;
};
