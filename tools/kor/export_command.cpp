/*
 * Writes one board to as many as eight files in other programs' formats and reports what was
 * written. The board is loaded once, and a block for each requested format converts it, writes the
 * file and adds an entry to a shared list. The blocks run in the order of the code, not of the
 * command line, and the first failure ends the run. The report is printed from the list at the
 * end, as text or JSON, so it appears only when every requested file was written.
 */
#include "tools/kor/export_command.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/board/board_file.h"
#include "core/files/safe_file_writer.h"
#include "core/interop/brd_export.h"
#include "core/interop/dxf_board_drawing.h"
#include "core/interop/dxf_file.h"
#include "core/interop/obj_file.h"
#include "core/interop/step_solid.h"
#include "core/interop/svg_template.h"
#include "core/view3d/export_mesh.h"
#include "core/view3d/sample_board.h"
#include "core/view3d/stl_file.h"
#include "core/view3d/vrml_file.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"

namespace kor::tool {

namespace {

constexpr const char* kExportUsage =
    "usage: kor export FILE [--vrml OUT.wrl] [--brd OUT.brd] [--dxf OUT.dxf]\n"
    "                       [--template-dxf OUT.dxf] [--template-svg OUT.svg] [--step OUT.step]\n"
    "                       [--obj OUT.obj] [--stl OUT.stl] [--detail 1|3|5] [--json]\n";

using nlohmann::ordered_json;

ordered_json bounds(const interop::DrawingBounds& b) {
  return {{"minX", b.minX}, {"minY", b.minY}, {"maxX", b.maxX}, {"maxY", b.maxY}};
}

// The layer names come from the drawing and the boxes from the per-layer bounds, two separate
// lists. The extents are keyed by layer name so that a reader can look one up without relying on
// order.
ordered_json dxfJson(const interop::DxfSummary& s) {
  ordered_json layers = ordered_json::array();
  for (const auto& layer : s.drawing.layers) layers.push_back(layer.name);
  ordered_json extents = ordered_json::object();
  for (const auto& [name, box] : s.layerBounds) extents[name] = bounds(box);
  return {{"layers", layers},
          {"closedContours", s.closedContours},
          {"openPolylines", s.openPolylines},
          {"lines", s.lines},
          {"texts", s.texts},
          {"extents", extents}};
}

// One export: its output (or error) in the text and in the JSON.
struct Written {
  // The line serves the text report and the details the JSON one, so each format fills both. The
  // path is kept as the user typed it.
  std::string format, path, line;
  ordered_json details = ordered_json::object();
  bool readBack = false;  // the line is the check of the file as read back
};

}  // namespace

int runExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "A board written for another program: a VRML world (the designer's File > Export "
      "VRML 2.0), a .brd board file for cutting services and other shaping programs, DXF "
      "drawings and templates, an SVG template, a STEP solid, OBJ and STL meshes.",
      "kor export"};
  std::string file, vrmlFile, brdFile, dxfFile, templateDxf, templateSvg, stepFile, objFile,
      stlFile;
  std::string detailText;
  bool asJson = false;
  app.add_option("FILE", file, "the board file")->required();
  app.add_option("--vrml", vrmlFile, "a VRML 2.0 world");
  app.add_option("--brd", brdFile, "a .brd board file (read back and checked)");
  app.add_option("--dxf", dxfFile,
                 "a DXF (R12, mm) for a cutting shop: outline, profile, five sections, fins, each "
                 "on its own layer");
  app.add_option("--template-dxf", templateDxf,
                 "a full-size template DXF: half outline closed on the stringer, profile, station "
                 "marks, texts on their own layer");
  app.add_option("--template-svg", templateSvg, "the full-size template as SVG in mm");
  app.add_option("--step", stepFile, "the board as a closed solid (STEP AP214, mm)");
  app.add_option("--obj", objFile, "the closed mesh as Wavefront OBJ (mm)");
  app.add_option("--stl", stlFile, "the closed mesh as binary STL (mm)");
  app.add_option("--detail", detailText,
                 "station spacing of the VRML world and the meshes: 1, 3 or 5 (VRML default 1, "
                 "meshes 5)");
  app.add_flag("--json", asJson, "what was written, as read back, as JSON");
  if (const auto exit = parseVerb(app, args, out, err, kExportUsage)) return *exit;
  // An empty text means the option was not given. Letting just these three digits through is what
  // allows detailOr to read the first character as the whole number.
  if (!detailText.empty() && detailText != "1" && detailText != "3" && detailText != "5") {
    err << "kor: the detail level is 1, 3 or 5\n" << kExportUsage;
    return kExitUsage;
  }
  if (vrmlFile.empty() && brdFile.empty() && dxfFile.empty() && templateDxf.empty() &&
      templateSvg.empty() && stepFile.empty() && objFile.empty() && stlFile.empty()) {
    err << "kor: name at least one file to write\n" << kExportUsage;
    return kExitUsage;
  }
  // Turns the digit into its value, '3' - '0' being 3. The fallback is a parameter because the
  // VRML world and the meshes have different defaults.
  const auto detailOr = [&](int fallback) {
    return detailText.empty() ? fallback : detailText[0] - '0';
  };
  const auto record = loadBoardOrReport(file, err);
  if (!record) return kExitFailed;

  // Entries are added after their file is written. When a later format fails, the earlier files
  // stay on disk, but no report of them is printed.
  std::vector<Written> done;
  // Callers pass the path at fault: the board file when its shape cannot be computed, the output
  // file when writing fails. The returned code lets them end the command in one statement.
  const auto fail = [&](const std::string& path, const Error& error) {
    err << "kor: " << path << ": " << error.message << "\n";
    return kExitFailed;
  };

  if (!vrmlFile.empty()) {
    // The stations are sampled before the file is opened, so a board that cannot be sampled leaves
    // an existing world untouched.
    const auto tables = view3d::SampleBoard3D(*record, detailOr(view3d::kDefaultDetailLevel));
    if (!tables) return fail(file, tables.error());
    const Status written = view3d::writeVrmlFile(vrmlFile, *tables, board::designerName(*record));
    if (!written) return fail(vrmlFile, written.error());
    // The station count comes from the sampled tables, but the 9 shapes are a fixed number in both
    // the text and the JSON. Change both if the world gains or loses a shape.
    done.push_back({"vrml",
                    vrmlFile,
                    std::to_string(tables->xs.size()) + " stations, 9 shapes",
                    {{"stations", tables->xs.size()}, {"shapes", 9}}});
  }
  if (!brdFile.empty()) {
    // The export returns the measures of its check, which fill the report in place of figures from
    // the record. The closing `true` marks the line as such a check.
    const auto check = interop::exportBrdFile(*record, brdFile);
    if (!check) return fail(brdFile, check.error());
    done.push_back({"brd",
                    brdFile,
                    check->line(),
                    {{"knots", check->knots},
                     {"sections", check->sections},
                     {"length", check->measures.length},
                     {"width", check->measures.width},
                     {"thickness", check->measures.thickness},
                     {"volume", check->measures.volume}},
                    true});
  }
  // Shared by the cutting drawing and the template, which differ in drawing and format name. An
  // empty result means success, with the entry already added; an error is handed back so that the
  // caller reports it with its path.
  const auto exportDxf = [&](const std::string& path, const interop::DxfDrawing& drawing,
                             const char* format) -> std::optional<Error> {
    const auto summary = interop::writeDxfFile(path, drawing);
    if (!summary) return summary.error();
    done.push_back({format, path, interop::dxfCheckLine(*summary, interop::kOutlineLayer),
                    dxfJson(*summary), true});
    return std::nullopt;
  };
  if (!dxfFile.empty()) {
    if (const auto error = exportDxf(dxfFile, interop::boardCutDrawing(*record), "dxf")) {
      return fail(dxfFile, *error);
    }
  }
  if (!templateDxf.empty()) {
    if (const auto error =
            exportDxf(templateDxf, interop::boardTemplateDrawing(*record), "templateDxf")) {
      return fail(templateDxf, *error);
    }
  }
  if (!templateSvg.empty()) {
    // The same drawing as the template DXF, encoded as SVG. The counts and bounds below describe
    // this drawing in memory, not the written file, so the entry is not marked as read back.
    const interop::DxfDrawing drawing = interop::boardTemplateDrawing(*record);
    const Status written = files::writeFileSafely(
        templateSvg, interop::encodeSvg(drawing, board::getText(record->BoardName)));
    if (!written) return fail(templateSvg, written.error());
    // A drawing with nothing on the outline layer reports a default box instead of failing, as the
    // file has been written by then.
    const auto box = drawing.bounds(interop::kOutlineLayer).value_or(interop::DrawingBounds{});
    ordered_json layers = ordered_json::array();
    for (const auto& layer : drawing.layers) layers.push_back(layer.name);
    done.push_back({"templateSvg",
                    templateSvg,
                    std::to_string(drawing.layers.size()) + " layers, " +
                        std::to_string(drawing.polylines.size()) + " closed contours",
                    {{"layers", layers}, {"outline", bounds(box)}}});
  }
  if (!stepFile.empty()) {
    const auto summary = interop::writeStepFile(stepFile, *record);
    if (!summary) return fail(stepFile, summary.error());
    // Units are mixed in this entry: the volume is in litres, while length, width and height are
    // in millimetres.
    done.push_back({"step",
                    stepFile,
                    interop::stepCheckLine(*summary),
                    {{"solids", summary->solids},
                     {"faces", summary->faces},
                     {"closed", summary->closed},
                     {"volume", summary->volumeLitres},
                     {"length", summary->lengthMm},
                     {"width", summary->widthMm},
                     {"height", summary->heightMm}},
                    true});
  }
  // One mesh serves both formats, so OBJ and STL of the same run hold the same triangles and
  // report the same volume. It is built just when one of them is asked for.
  if (!objFile.empty() || !stlFile.empty()) {
    const auto mesh = view3d::boardExportMesh(*record, detailOr(5));
    if (!mesh) return fail(file, mesh.error());
    // Cubic centimetres to litres: 28500 becomes 28.5.
    const double litres = view3d::signedVolume(mesh->mesh) / 1000.0;
    if (!objFile.empty()) {
      const auto counts =
          interop::writeObjFile(objFile, mesh->mesh, mesh->alongOrigin, mesh->header);
      if (!counts) return fail(objFile, counts.error());
      done.push_back({"obj",
                      objFile,
                      std::to_string(counts->vertices) + " vertices, " +
                          std::to_string(counts->normals) + " normals, " +
                          std::to_string(counts->triangles) + " triangles",
                      {{"vertices", counts->vertices},
                       {"normals", counts->normals},
                       {"triangles", counts->triangles},
                       {"volume", litres}}});
    }
    if (!stlFile.empty()) {
      // The STL writer returns just success or an error, so the triangle count below is the mesh's
      // own, whereas the OBJ block uses the counts its writer returns.
      const Status written =
          view3d::writeStlFile(stlFile, mesh->mesh, mesh->alongOrigin, mesh->header);
      if (!written) return fail(stlFile, written.error());
      done.push_back({"stl",
                      stlFile,
                      std::to_string(mesh->mesh.triangles.size()) + " triangles",
                      {{"triangles", mesh->mesh.triangles.size()}, {"volume", litres}}});
    }
  }

  if (asJson) {
    ordered_json files = ordered_json::array();
    for (const Written& w : done) {
      ordered_json entry = {{"format", w.format}, {"path", w.path}};
      // Merges the details into the same object, after "format" and "path". A detail with either
      // of those names would replace the value set above, so formats must avoid them.
      entry.update(w.details);
      files.push_back(entry);
    }
    out << ordered_json{{"files", files}}.dump(2) << "\n";
    return kExitOk;
  }
  for (const Written& w : done) {
    // A read-back check goes on a line of its own under the path; other results follow it after a
    // colon, as in "Wrote b.stl: 5000 triangles".
    out << "Wrote " << w.path << (w.readBack ? "\n" : ": ") << w.line << "\n";
  }
  return kExitOk;
}

}  // namespace kor::tool
