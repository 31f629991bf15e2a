#pragma once
// File > Export > "BRD file for cutting services": the current board written
// as a .brd board file, read back with our reader, and what was read back
// shown before the file goes to a cutting service.

namespace kor::designer {

class DesignShell;

// Installs the handler of the "ExportBRD" command.
void installBrdExport(DesignShell& shell);

}  // namespace kor::designer
