#pragma once
// File > Export: the current board written for other programs, each entry its
// own command and function:
//   "ExportDXF"       "DXF for Cutting..."           the cut drawing (R12, mm)
//   "ExportTemplate"  "Full-Size Template..."        the template as DXF or SVG
//   "ExportSTEP"      "STEP Solid..."                the closed B-spline solid
//   "ExportOBJ"       "OBJ Mesh..."                  the mesh with shared normals
//   "ExportSTL"       "STL Mesh..."                  the mesh as binary STL
// The meshes take the detail level chosen in "3D Model Options". Each asks for
// a file, writes it through the safe writer with a progress window on long
// work, reads the DXF and STEP back and shows what the file holds (the check
// before sending it), or the error.

#include <QString>

#include "core/designer/command_table.h"

class QMenu;

namespace kor::designer {

class DesignShell;

// The entries in menu order.
inline constexpr CommandId kExportCommands[] = {CommandId::ExportDXF, CommandId::ExportTemplate,
                                                CommandId::ExportSTEP, CommandId::ExportOBJ,
                                                CommandId::ExportSTL};

// Installs the handlers of the entries on the shell, once, while it is built.
void installExportCommands(DesignShell& shell);

void exportDxf(DesignShell& shell);
void exportTemplate(DesignShell& shell);
void exportStep(DesignShell& shell);
void exportObj(DesignShell& shell);
void exportStl(DesignShell& shell);

}  // namespace kor::designer
