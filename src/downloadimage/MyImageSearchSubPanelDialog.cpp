#include "downloadimage/MyImageSearchSubPanelDialog.h"

#include "MyAppMainPanel.h"
#include "downloadimage/MyImageSearchSelectDialogInterface.h"
#include "downloadimage/MyImageSearchSubPanel.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "util/MyColor.h"

MyImageSearchSubPanelDialog::MyImageSearchSubPanelDialog(QString language_, QString word_,
                                                         std::shared_ptr<MyImageSearchSelectDialogInterface> receiver_)
    : language(std::move(language_)), word(std::move(word_)), receiver(std::move(receiver_))
{
}

MyImageSearchSubPanelDialog::~MyImageSearchSubPanelDialog() = default;

void MyImageSearchSubPanelDialog::loadForm()
{
    imageSearchSubPanel = std::make_shared<MyImageSearchSubPanel>(nullptr, this);
    imageSearchSubPanel->loadImageSearchSubPanel(word, receiver);
}

Twin MyImageSearchSubPanelDialog::build(WidgetState &state)
{
    const QColor barColor = myAppMainPanel ? myAppMainPanel->actionBarColor : MyColor::MyBlue3;
    std::vector<Twin> children{m_topBar.build(this->state(), imageSearchSubPanel ? imageSearchSubPanel->title : QString(),
                                              barColor)};
    if (imageSearchSubPanel)
        children.push_back(imageSearchSubPanel->buildBody(state));
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children(std::move(children));
}
