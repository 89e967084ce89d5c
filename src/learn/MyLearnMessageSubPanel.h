#pragma once

#include "learn/MyLearnInterludeSubPanel.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"


// The start page of a quiz list, shown before the Choose page plays it: a picture, a title, a
// description and a Continue button that closes the page.
class MyLearnMessageSubPanel : public MyLearnInterludeSubPanel {
public:
    explicit MyLearnMessageSubPanel(MyAppMainPanel &mainPanel);

    void initState() override { loadLearnMessageMainLayout(); }
    // Reads "title", "description" and "image_url" and fills the page.
    void loadLearnMessageMainLayout();
    Twin build(WidgetState &state) override;
    QCoro::Task<> closeSubPanel() override;


    LinearLayout imageLinearLayout;
    ImageView imageImageView;
    TextView titleTextView;
    TextView descriptionTextView;
    Button continueButton;
};
