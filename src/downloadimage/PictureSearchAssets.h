#pragma once

// Makes the drawings of the picture search and the add-to-own-list page readable as resources;
// the pages call it before they name one.
void registerPictureSearchAssets();
