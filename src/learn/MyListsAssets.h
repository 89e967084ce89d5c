#pragma once

// Makes the drawings of the word-list screens (modules, levels, tabs, rows, dialogs) readable as
// resources; the screens call it before they name one.
void registerListsAssets();
