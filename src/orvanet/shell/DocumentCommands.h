#pragma once
// Connects the main window's command ids to the document's command handlers.
#include "COrvanetDoc.h"

namespace shell {
void RegisterDocumentCommands(COrvanetDoc& doc);
}
