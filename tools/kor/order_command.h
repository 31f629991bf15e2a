#pragma once
// The order verbs of the kor tool: "order list" prints an M.B.Q. order file,
// "order add" appends a board to one as the file manager's order wizard does
// (creating the file with the shop's details when it is not there yet).

#include <ostream>
#include <string>
#include <vector>

#include "core/settings/settings_store.h"

namespace kor::tool {

int runOrderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// As runOrderCommand, with the settings the wizard's defaults and the shop's
// details come from.
int runOrderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const settings::SettingsStore& store);

}  // namespace kor::tool
