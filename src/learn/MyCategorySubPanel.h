#pragma once

#include "learn/MyCategoryExpandableListView.h"
#include "learn/MyListsSubPanel.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/FrameLayout.h"
#include "uiutilandroid/LinearLayout.h"
#include "util/MyVector.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class MyCategoryExpandableAdapter;

// The category browser: the lists of one module, or the learner's own lists ("CUSTOM"), in one
// main group followed by one group per folder. A tap on a list opens the learning start screen;
// long presses select several lists for it. The own-lists page also makes new lists.
class MyCategorySubPanel : public MyListsSubPanel {
public:
    using Text = std::optional<QString>;

    explicit MyCategorySubPanel(MyAppMainPanel &mainPanel);
    ~MyCategorySubPanel() override;
    // A new own-lists page, stored in the own-lists slot.
    static std::shared_ptr<MyCategorySubPanel> create(MyAppMainPanel &mainPanel);
    static std::shared_ptr<MyCategorySubPanel> kept() { return s_kept; }
    static void forgetKept() { s_kept.reset(); }

    void initState() override { loadCategorySubPanel(); }
    // The module code given, else the route's "module_code", else the one shown, else "CUSTOM".
    void loadCategorySubPanel(const Text &moduleCode = std::nullopt);
    void refreshSubPanel() override;
    void fillStackSubPanelTitleLayout() override;
    QCoro::Task<> deactivateSubPanel() override;
    QCoro::Task<> closeSubPanel() override;

    void operation_selectMode(bool on);
    void operation_selectMultiple();
    void newCategoryNameInDialog() { modifyCategoryNameInDialog(std::nullopt); }
    void modifyCategoryNameInDialog(const Text &categoryCode);
    // The new-or-modify dialog's result: the search page's list button, this page, and for a new
    // list the editor opened on it.
    void categoryDialogResult(const Text &openedFor, const Text &categoryCode);

    // Loads a list into the list editor once the editor page is open; the editor sets it.
    static inline std::function<void(const QString &moduleCode, const QString &categoryCode)> loadCategoryEdit;

    // Hours, then minutes and seconds as two digits each, joined by colons.
    static QString getTimeStr(int64_t seconds);
    // The settings key of a group's collapsed flag.
    static QString expandedKey(const QString &groupKey);
    QString mainGroupKey() const;

    Twin build(WidgetState &state) override;

    bool isOwnLists() const { return moduleCode == QStringLiteral("CUSTOM"); }

    Text moduleCode;
    bool selectMode = false;
    MyVector<QString> selectedKeyV;
    std::unique_ptr<MyCategoryExpandableListView> expandableListView;
    std::shared_ptr<MyCategoryExpandableAdapter> expandableAdapter;

    Button selectButton;
    FrameLayout listFrame;
    LinearLayout commentBlock;
    LinearLayout newListBox;
    LinearLayout downloadBox;

private:
    void fillGroups();
    void addChildToGroup(const QString &folderName, const QString &categoryCode, const Text &subCategoryCode);
    Twin layout_category_comment(WidgetState &state);
    Twin commentBox(WidgetState &state, LinearLayout &box, const QString &picture, const QString &title,
                    const QString &explanation);

    inline static std::shared_ptr<MyCategorySubPanel> s_kept;
};
