#pragma once
// DXF files of a drawing (dxf_drawing.h): release 12 text, which every CAM,
// laser and plotter program reads, in millimetres ($INSUNITS 4), polylines as
// POLYLINE/VERTEX/SEQEND with the closed flag, one layer table entry per
// layer. Encoded and read back with dxflib; the read-back is the "check
// before you send" line the programs show after writing.
//
// This library links dxflib; kor_core does not.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "core/interop/dxf_drawing.h"
#include "core/result.h"

namespace kor::interop {

std::string encodeDxf(const DxfDrawing& drawing);

// What a DXF file holds, as a DXF reader sees it.
struct DxfSummary {
  int layers = 0;  // layer table entries other than the default layer "0"
  int closedContours = 0;
  int openPolylines = 0;
  int lines = 0;
  int texts = 0;
  std::map<std::string, DrawingBounds> layerBounds;  // of the layers with polylines or lines
  // The drawing as read: layers, polylines, lines and texts.
  DxfDrawing drawing;
};

Result<DxfSummary> readDxfSummary(std::string_view text);
Result<DxfSummary> readDxfFile(const std::filesystem::path& path);

// Writes the drawing through the safe file writer and reads the file back.
Result<DxfSummary> writeDxfFile(const std::filesystem::path& path, const DxfDrawing& drawing);

// "DXF written: 8 layers, 7 closed contours, outline 1828.8 x 495.3 mm as
// read back" (the extent of the layer named, when it has one).
std::string dxfCheckLine(const DxfSummary& summary, const std::string& outlineLayer);

}  // namespace kor::interop
