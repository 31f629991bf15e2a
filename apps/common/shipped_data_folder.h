#pragma once
// The folder of the files that ship with the programs (blank boards, help
// pages, rail libraries, textures): $KOR_DATA_DIR when set, "data" beside the
// executable, the installed share/kor beside the executable's bin folder, or
// the source tree's data folder when run from a build; the executable's own
// folder when none exists.

#include <QString>

namespace kor::qt {

QString shippedDataFolder();

}  // namespace kor::qt
