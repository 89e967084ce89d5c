#pragma once

#include "edit/MyQuizHeaderXml.h"
#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/EditText.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"

#include <memory>

class MyCategoryNewQuizStartPageDialogInterface;

// The start page of a quiz list: title, description and one picture. It works on a copy of the
// start page and hands every value back only when "Ok" accepts them.
class MyCategoryNewQuizStartPageDialog : public MyStackSubPanel {
public:
    using Text = std::optional<QString>;

    MyCategoryNewQuizStartPageDialog(std::shared_ptr<MyCategoryNewQuizStartPageDialogInterface> receiver,
                                     const MyQuizHeaderXml &startPage);

    void initState() override { myImageInit(); }
    void save();
    void myImageInit();
    void operation_SELECT_IMAGE_CHOOSER();
    void operation_SELECT_IMAGE();
    void operation_DELETE_IMAGE();
    void operation_IMAGE_INFORMATION();
    // A picture chosen in the picture search.
    void imageSelected(const Text &tmpFileName, const std::optional<QByteArray> &tmpData, const Text &imageUrl,
                       const Text &author);

    Twin build(WidgetState &state) override;
    Button *enterKeyButton() override { return &okButton; }
    Button *escapeKeyButton() override { return &cancelButton; }

    std::shared_ptr<MyCategoryNewQuizStartPageDialogInterface> myCategoryNewQuizStartPageDialogInterface;
    EditText titleEdit;
    EditText descriptionEdit;
    Button cancelButton;
    Button okButton;
    ImageView image;
    LinearLayout imageBlock;
    TextView imageAddText;
    Text imageTmpFileName;
    std::optional<QByteArray> imageTmpData;
    Text imageUrl;
    Text imageAuthor;

private:
    MyPageTopBar m_topBar;
};
