#pragma once

#include "downloadshared/MySearchSharedDataStore.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/Twin.h"

#include <cstdint>
#include <optional>

class WidgetState;

// One shared list in the list: its colour mark, name, description, word count with the two
// language flags, and its picture. A click anywhere on the row downloads the list through the
// current search page.
class MySearchSharedItemLayout {
public:
    explicit MySearchSharedItemLayout(WidgetState *state);

    // Fills the row from that row of the table; a row outside it leaves the placeholders.
    void myValueInit(const MySearchSharedDataStorePtr &table, int64_t row);
    Twin build();

    LinearLayout itemLinearLayout;
    ImageView colorImageView;
    TextView nameTextView;
    TextView descriptionTextView;
    TextView wordCountTextView;
    ImageView lang1FlagImageView;
    ImageView lang2FlagImageView;
    ImageView imageImageView;

    std::optional<int64_t> rowIndex;
    WidgetState *state;
};
