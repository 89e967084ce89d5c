#pragma once

#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/CheckBox.h"
#include "uiutilandroid/EditText.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class MyAppMainPanel;
class MyCategoryChooserInterface;

// The page that adds a found word to an own list. A module word is only confirmed: the list
// entry points to it. Any other word becomes an own word whose Hungarian text the learner builds
// from the ticked meanings or types, with a picture picked in the picture search if wanted. Save
// hands everything to the receiver and closes the page.
class MySearchAddToCustomCategorySubPanel : public MyStackSubPanel, public MyStackSubPanelInterface {
public:
    using Text = std::optional<QString>;
    static constexpr int meaningBoxCount = 9;

    explicit MySearchAddToCustomCategorySubPanel(MyAppMainPanel *mainPanel);

    // Runs the route argument "runAfterOpen".
    void initState() override;
    void loadSearchAddToCustomCategorySubPanel(std::shared_ptr<MyCategoryChooserInterface> receiver,
                                               const Text &categoryCode, const Text &wordCode, const Text &word,
                                               const Text &meaning);
    MyStackMainPanel *getStackMainPanel() override;
    void fillStackSubPanelTitleLayout() override;
    Twin build(WidgetState &state) override;
    Button *enterKeyButton() override { return &okButton; }
    Button *escapeKeyButton() override { return &cancelButton; }

    // Adds the ticked meaning to the field's text, or takes the unticked one out of it.
    void modifyHuText(const QString &meaning, bool ticked);
    // The field's text after ticking (appended) or unticking (whole comma-separated items equal
    // to the meaning removed; a text without such an item stays as it is).
    static QString modifiedHuText(const QString &text, const QString &meaning, bool ticked);
    void myImageInit();
    void operation_SELECT_IMAGE();
    // The picked picture becomes the pending one and is shown.
    void fileChanged(const QString &fileName, const QByteArray &bytes, const QString &webAddress,
                     const Text &author);
    void save();

    bool isModuleWord() const;

    TextView titleTextView;
    TextView subtitleTextView;
    std::array<CheckBox, meaningBoxCount> huCheckBoxes;
    QString title;
    EditText huEditText;
    Button cancelButton;
    Button okButton;
    LinearLayout imageLinearLayout;
    ImageView imageImageView;

    Text categoryCode, wordCode, word, meaning;
    std::shared_ptr<MyCategoryChooserInterface> receiver;
    Text tmpFileName;
    std::optional<QByteArray> tmpData;
    // A web address while a picture is pending, its file name once stored.
    Text imageUrl;
    Text imageAuthor;

private:
    // Writes the pending picture; true when its file did not exist before.
    bool storePendingPicture(QString &path);
    void repaint();

    MyAppMainPanel *m_mainPanel;
    MyPageTopBar m_topBar;
};
