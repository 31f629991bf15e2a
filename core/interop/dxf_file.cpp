/*
 * Turns a drawing into DXF text through dxflib, and turns such text back into a drawing with
 * counts and extents. For encoding, dxflib's calls go to a writer that gathers the text in memory,
 * section by section: header, tables, blocks, entities. For reading, dxflib calls a collector that
 * rebuilds the drawing, and the summary is counted from that. Writing a file joins the two paths:
 * encode, save, then parse what is on disk, so the summary describes the file and not the drawing
 * passed in.
 */
#include "core/interop/dxf_file.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/files/safe_file_writer.h"
#include "core/interop/decimal_text.h"

namespace kor::interop {

namespace {

constexpr int kBylayer = 256;  // an entity's colour taken from its layer

// dxflib's writer writes to a file of its own; this one collects the text so
// the caller can write it through the safe file writer. The file stream of
// the base class is never opened.
class TextDxfWriter final : public DL_WriterA {
 public:
  explicit TextDxfWriter(DL_Codes::version dxfVersion) : DL_WriterA("", dxfVersion) {}

  void dxfReal(int gc, double value) const override { group(gc, decimalText(value, 6)); }
  void dxfInt(int gc, int value) const override { group(gc, std::to_string(value)); }
  // The cast is there because %X takes an unsigned value; 255 is written as FF, and eight digits
  // are the most a 32-bit value needs.
  void dxfHex(int gc, int value) const override {
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
    group(gc, text);
  }
  void dxfString(int gc, const char* value) const override { group(gc, value); }
  void dxfString(int gc, const std::string& value) const override { group(gc, value); }

  std::string text() const { return m_text.str(); }

 private:
  // Each DXF group is two lines, the code padded to three characters and then the value: code 9
  // goes out as two blanks and a 9. The overrides above all end here, so the text keeps the order
  // of the calls.
  void group(int gc, const std::string& value) const {
    char code[8];
    std::snprintf(code, sizeof code, "%3d", gc);
    m_text << code << "\n" << value << "\n";
  }
  // Mutable because dxflib declares the writing methods const.
  mutable std::ostringstream m_text;
};

DL_Attributes onLayer(const std::string& layer) {
  return DL_Attributes(layer, kBylayer, 0, "BYLAYER", 1.0);
}

// Collects what dxflib reads: the layer table and the entities with their
// layers.
class SummaryReader final : public DL_CreationAdapter {
 public:
  // Layer "0" is left out because encodeDxf adds it on its own; a drawing of 8 layers thus reads
  // back as 8, not 9.
  void addLayer(const DL_LayerData& data) override {
    if (data.name != "0") m_drawing.layers.push_back({data.name, attributes.getColor()});
  }
  // A polyline still open is stored first, so a missing end of sequence doesn't lose it. Only bit
  // 1 of the flags means closed; the mask keeps other bits from mattering, so 129 still counts as
  // closed.
  void addPolyline(const DL_PolylineData& data) override {
    finishPolyline();
    m_polyline = DrawingPolyline{attributes.getLayer(), {}, (data.flags & 1) != 0};
    m_inPolyline = true;
  }
  void addVertex(const DL_VertexData& data) override {
    if (m_inPolyline) m_polyline.points.push_back({data.x, data.y});
  }
  void endSequence() override { finishPolyline(); }
  void addLine(const DL_LineData& data) override {
    m_drawing.lines.push_back({attributes.getLayer(), {data.x1, data.y1}, {data.x2, data.y2}});
  }
  void addText(const DL_TextData& data) override {
    m_drawing.texts.push_back(
        {attributes.getLayer(), {data.ipx, data.ipy}, data.height, data.text});
  }

  // Call once, after parsing: it stores a polyline the text left unended and moves the drawing out
  // of the reader.
  DxfDrawing take() {
    finishPolyline();
    return std::move(m_drawing);
  }

 private:
  // Does nothing when no polyline is open, so the end of a sequence, the next polyline and take()
  // can each call it without storing one twice.
  void finishPolyline() {
    if (!m_inPolyline) return;
    m_drawing.polylines.push_back(std::move(m_polyline));
    m_polyline = {};
    m_inPolyline = false;
  }
  DxfDrawing m_drawing;
  DrawingPolyline m_polyline;
  bool m_inPolyline = false;
};

Error notDxf() { return Error{"The file is not a DXF drawing that can be read."}; }

}  // namespace

std::string encodeDxf(const DxfDrawing& drawing) {
  DL_Dxf dxf;
  // dxflib takes the release to write from the file it opens; asked for no
  // file it keeps the release and opens nothing.
  delete dxf.out("", DL_Codes::AC1009);
  TextDxfWriter dw(DL_Codes::AC1009);
  // The header section stays open after this call, which is why the two unit variables can follow
  // before sectionEnd closes it.
  dxf.writeHeader(dw);
  // Millimetres, metric: CAM programs take the drawing at this scale.
  dw.dxfString(9, "$INSUNITS");
  dw.dxfInt(70, 4);
  dw.dxfString(9, "$MEASUREMENT");
  dw.dxfInt(70, 1);
  dw.sectionEnd();

  dw.sectionTables();
  dxf.writeVPort(dw);
  dw.tableLinetypes(1);
  dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  dw.tableEnd();
  // One more than the drawing's own layers, for the layer "0" written next.
  dw.tableLayers(static_cast<int>(drawing.layers.size()) + 1);
  dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
  for (const DrawingLayer& layer : drawing.layers) {
    dxf.writeLayer(dw, DL_LayerData(layer.name, 0),
                   DL_Attributes("", layer.colour, 0, "CONTINUOUS", 1.0));
  }
  dw.tableEnd();
  dw.tableStyle(1);
  dxf.writeStyle(dw, DL_StyleData("STANDARD", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  dw.tableEnd();
  dxf.writeView(dw);
  dxf.writeUcs(dw);
  dw.tableAppid(1);
  dxf.writeAppid(dw, "ACAD");
  dw.tableEnd();
  dw.sectionEnd();

  dw.sectionBlocks();
  dw.sectionEnd();

  dw.sectionEntities();
  for (const DrawingPolyline& line : drawing.polylines) {
    // Closing is carried by flag 1 alone: a contour of four points gets four vertices, and the
    // reader joins the last to the first.
    dxf.writePolyline(
        dw, DL_PolylineData(static_cast<int>(line.points.size()), 0, 0, line.closed ? 1 : 0),
        onLayer(line.layer));
    for (const DrawingPoint& p : line.points)
      dxf.writeVertex(dw, DL_VertexData(p.x, p.y, 0.0, 0.0));
    // In release 12 the vertices are entities of their own, so a SEQEND has to mark where the
    // polyline stops.
    dxf.writePolylineEnd(dw);
  }
  for (const DrawingLine& line : drawing.lines) {
    dxf.writeLine(dw, DL_LineData(line.from.x, line.from.y, 0.0, line.to.x, line.to.y, 0.0),
                  onLayer(line.layer));
  }
  for (const DrawingText& text : drawing.texts) {
    // The insertion and alignment points are the same, with both justifications 0 (left, base
    // line), so the text starts at the point given.
    dxf.writeText(dw,
                  DL_TextData(text.at.x, text.at.y, 0.0, text.at.x, text.at.y, 0.0, text.height,
                              1.0, 0, 0, 0, text.text, "STANDARD", 0.0),
                  onLayer(text.layer));
  }
  dw.sectionEnd();
  dw.dxfEOF();
  return dw.text();
}

// Text without both words is refused before dxflib sees it, which covers an empty file. The counts
// come from the rebuilt drawing, so they cover only the entity kinds the collector handles.
Result<DxfSummary> readDxfSummary(std::string_view text) {
  // dxflib takes anything as a DXF; a file that is one starts with group 0
  // SECTION (after optional 999 comments).
  if (text.find("SECTION") == std::string_view::npos ||
      text.find("EOF") == std::string_view::npos) {
    return notDxf();
  }
  std::istringstream stream{std::string(text)};
  SummaryReader reader;
  DL_Dxf dxf;
  if (!dxf.in(stream, &reader)) return notDxf();
  DxfSummary summary;
  summary.drawing = reader.take();
  const DxfDrawing& d = summary.drawing;
  summary.layers = static_cast<int>(d.layers.size());
  for (const DrawingPolyline& line : d.polylines) {
    ++(line.closed ? summary.closedContours : summary.openPolylines);
  }
  summary.lines = static_cast<int>(d.lines.size());
  summary.texts = static_cast<int>(d.texts.size());
  // bounds() counts text insertion points too, so the extents are taken from a copy without texts;
  // a label beside the outline would otherwise stretch its measured size. A layer holding only
  // texts gets no entry.
  DxfDrawing shapes = d;
  shapes.texts.clear();
  for (const DrawingLayer& layer : d.layers) {
    if (const auto box = shapes.bounds(layer.name)) summary.layerBounds[layer.name] = *box;
  }
  return summary;
}

Result<DxfSummary> readDxfFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{"The DXF file could not be opened to check it."};
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return readDxfSummary(text);
}

// The read-back can fail after the save has succeeded, so an error here doesn't prove that no file
// was written.
Result<DxfSummary> writeDxfFile(const std::filesystem::path& path, const DxfDrawing& drawing) {
  if (const Status written = files::writeFileSafely(path, encodeDxf(drawing)); !written) {
    return written.error();
  }
  return readDxfFile(path);
}

// The size is left out when the named layer has no extent; the layer and contour counts are given
// either way.
std::string dxfCheckLine(const DxfSummary& s, const std::string& outlineLayer) {
  std::string line = "DXF written: " + std::to_string(s.layers) + " layers, " +
                     std::to_string(s.closedContours) + " closed contours";
  if (const auto it = s.layerBounds.find(outlineLayer); it != s.layerBounds.end()) {
    char size[64];
    std::snprintf(size, sizeof size, ", outline %.1f x %.1f mm", it->second.width(),
                  it->second.height());
    line += size;
  }
  return line + " as read back";
}

}  // namespace kor::interop
