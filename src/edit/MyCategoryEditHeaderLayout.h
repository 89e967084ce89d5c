#pragma once

#include "stackpanel/MyStatefulWidget.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/EditText.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class MyCategoryEditHeaderLayoutInterface;

// The first row of an editor list: the list's name, short description and folder name, its
// picture and the buttons of its shared state. It keeps no list value of its own: it shows the
// listener's values and reports every change to it at once.
class MyCategoryEditHeaderLayout : public MyStatefulWidget,
                                   public std::enable_shared_from_this<MyCategoryEditHeaderLayout> {
public:
    using Text = std::optional<QString>;

    explicit MyCategoryEditHeaderLayout(WidgetState *hostState);

    void myLayoutInit(MyCategoryEditHeaderLayoutInterface *headerListener, bool editable);
    void myValueInit();

    void nameTextChanged();
    void descriptionTextChanged();
    void folderNameTextChanged();
    void operation_SHARED_CHOOSER();
    void operation_SHARE();
    void operation_NOT_SHARE();
    void operation_SELECT_IMAGE_CHOOSER();
    void operation_SELECT_IMAGE();
    void operation_DELETE_IMAGE();
    void operation_IMAGE_INFORMATION();
    void fileChanged(const Text &tmpFileName, const std::optional<QByteArray> &tmpData, const Text &imageUrl,
                     const Text &author);
    void refreshSharedStateButtonText();
    void myImageInit();

    Twin build(WidgetState &state) override;

    EditText newCategoryNameEditText;
    EditText newCategoryDescriptionEditText;
    EditText newCategoryFolderNameEditText;
    Button sharedStateButton;
    Button shareButton;
    ImageView imageImageView;
    LinearLayout imageLinearLayout;
    TextView imageAddTextView;
    // The card's width; the list narrows it to what its margins and scroll bar leave.
    int64_t cardWidth = 550;

private:
    void rebuild();

    MyCategoryEditHeaderLayoutInterface *m_headerListener = nullptr;
    bool m_editable = false;
    bool m_loadingValues = false;
    WidgetState *m_hostState;
};
