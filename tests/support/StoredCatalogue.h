#pragma once

// Stores a module catalogue of the default site in the system database, refreshed long ago, that
// lists every module file of the databases folder and nothing missing: checks that do not ask
// for a fresh catalogue then find nothing to download, and checks that do still show the
// catalogue refresh. A folder without module files gets one entry of a kind no check counts, so
// the catalogue is not empty.
void storeCatalogueOfTheInstalledFiles();
