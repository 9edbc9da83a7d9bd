#pragma once

#include "storage/ScoreStore.h"

#include <span>
#include <string>

namespace tolvane::server {

// "name;avatar;value" rows joined by line feeds, best first, no line feed after the last; "null" when
// there are none. Stored names and addresses were cleaned on the way in; a row is still checked here so
// that nothing written to the database by other means can split a row.
std::string FormatList(std::span<const ListRow> rows);

} // namespace tolvane::server
