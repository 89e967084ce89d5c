#pragma once

#include "edit/MyCategoryNewDialog.h"
#include "support/UserInput.h"
#include "uiutilandroid/FocusNode.h"

#include <QLineEdit>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

// A person's first steps to a new own list from the first page: the own lists, "Create your own
// word list/quiz", the name typed over the proposed one, Next and "New word list". The window
// fixture gives the helpers the steps use: tap, later, settle, label, button and topPage.
template <typename Window> void createOwnListFromFirstPage(Window &window, const QString &name)
{
    window.tap(window.label(QStringLiteral("Own")));
    window.later();
    window.tap(window.label(QStringLiteral("Create your own word list/quiz")));
    window.later();
    const auto dialog = std::dynamic_pointer_cast<MyCategoryNewDialog>(window.topPage());
    ASSERT_TRUE(dialog);
    auto *nameField = qobject_cast<QLineEdit *>(dialog->nameEdit.focusNode->widget());
    ASSERT_TRUE(nameField);
    window.tap(nameField);
    UserInput::key(nameField, Qt::Key_A, Qt::ControlModifier);
    UserInput::type(nameField, name);
    window.settle();
    window.tap(window.button(QStringLiteral("Next")));
    window.tap(window.button(QStringLiteral("New word list")));
}
