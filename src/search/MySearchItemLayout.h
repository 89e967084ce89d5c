#pragma once

#include "db/MyWordData.h"
#include "search/MySearchDataStore.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/Twin.h"

#include <QString>

#include <cstdint>
#include <optional>

class MySearchSubPanel;
class WidgetState;

// One hit of the search list: a card with the colour marker, the module badge, the known icon,
// the add/remove button, the English and Hungarian lines with their flags, the picture and the
// line that says where the word comes from. Its controls call the search page's hit actions
// with the row's index in the result table.
class MySearchItemLayout {
public:
    explicit MySearchItemLayout(WidgetState *state);

    void myLayoutInit();
    // Fills the row from the hit at rowIndex; an index past the table leaves the layout defaults.
    void myValueInit(const MySearchDataStorePtr &table, int64_t rowIndex, const MyWordData::Texts &enTokens,
                     const MyWordData::Texts &huTokens);
    Twin build();
    // The light card with rounded corners that the rows of the list sit on.
    static LinearLayoutWidget card(WidgetState *state);

    // Word-list modules (".wl") are the program's own; dictionaries (".wdic") are not.
    static bool isOwnWordListModule(const std::optional<QString> &moduleCode);
    // "icon_search_remove_small" when the target own list (any own list without one) holds the
    // word under its code or, for a dictionary word, under its generated own-word code.
    static bool isInTargetList(const MyWordData &word);

    ImageView colorImageView;
    ImageView searchModuleImageView;
    ImageView searchKnownImageView;
    ImageButton searchAddImageButton;
    ImageButton enSearchWordFlagImageButton;
    TextView enSearchWordTextView;
    ImageButton huSearchWordFlagImageButton;
    TextView huSearchWordTextView;
    LinearLayout searchWordLinearLayout;
    LinearLayout imageLinearLayout;
    ImageView imageImageView;
    TextView dictionaryTextView;

    std::optional<int64_t> rowIndex;
    bool isExample = false;
    MyWordDataPtr myWordData;
    WidgetState *state;

private:
    void showModuleBadge(const std::optional<QString> &moduleCode);
    void showDictionaryLine(const std::optional<QString> &moduleCode);
    void showKnownIcon();
    void showPicture();
    // Runs a page action with the row's index; an error goes to the error box.
    void act(void (MySearchSubPanel::*action)(int64_t row)) const;
};
