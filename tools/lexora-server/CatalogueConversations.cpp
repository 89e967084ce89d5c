#include "lexora-server/CatalogueConversations.h"

#include "lexora-server/ModuleArchiveConversations.h"

using namespace Qt::StringLiterals;

std::optional<StartListConversations::MadePart> CatalogueConversations::madePart() const
{
    const QString dataDir = server().dataDir();
    const auto text = ModuleArchiveConversations::archiveCatalogue(dataDir);
    if (!text)
        return std::nullopt;
    return MadePart{u"archives.xml"_s, ModuleArchiveConversations::archivesDate(dataDir), *text};
}
