#include "core/interop/step_solid.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <ShapeFix_Shape.hxx>
#include <Standard_Failure.hxx>
#include <StepAP214.hxx>
#include <StepAP214_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <sstream>
#include <vector>

#include "core/files/safe_file_writer.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/half_section.h"
#include "core/shapelib/shape3d.h"

namespace kor::interop {

namespace {

using shapelib::BoardShape;
using shapelib::CubicBezier;
using shapelib::HalfSection;
using shapelib::Point2;

constexpr double kMm = 10.0;  // mm per cm
// Six cubic spans per section edge: three on each side of the centre line.
constexpr int kSpans = 6;
constexpr int kEdgePoles = 3 * kSpans + 1;
// An end narrower than this (cm) is a point: a pointed nose or pin tail.
constexpr double kNoWidth = 1e-4;
// Stations added next to each end (cm in from the end), where the stern curve
// widens as a power of the distance and the nose closes.
constexpr std::array<double, 5> kEndStations = {0.05, 0.15, 0.35, 0.7, 1.2};
// The sewing tolerance: the two patches share their rail edge exactly, so this
// only absorbs rounding (mm).
constexpr double kSewTolerance = 1e-3;

std::array<CubicBezier, 2> split(const CubicBezier& c) {
  const auto mid = [](Point2 a, Point2 b) { return Point2{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
  const Point2 a = mid(c.p0, c.p1), b = mid(c.p1, c.p2), d = mid(c.p2, c.p3);
  const Point2 e = mid(a, b), f = mid(b, d), m = mid(e, f);
  return {CubicBezier{c.p0, a, e, m}, CubicBezier{m, f, d, c.p3}};
}

CubicBezier reversed(const CubicBezier& c) { return {c.p3, c.p2, c.p1, c.p0}; }
CubicBezier mirrored(const CubicBezier& c) {
  return {{-c.p0.x, c.p0.y}, {-c.p1.x, c.p1.y}, {-c.p2.x, c.p2.y}, {-c.p3.x, c.p3.y}};
}

// The control points of one station's two edges, in the solid's coordinates:
// the bottom edge from the +Y rail edge under the board to the -Y rail edge,
// the deck edge from the -Y rail edge over the deck back to the +Y one.
struct StationPoles {
  std::array<gp_Pnt, kEdgePoles> bottom, deck;
};

void appendSpans(std::span<const CubicBezier> spans, double x,
                 std::array<gp_Pnt, kEdgePoles>& out) {
  std::size_t k = 0;
  const auto put = [&](Point2 p) { out[k++] = gp_Pnt(x * kMm, p.x * kMm, p.y * kMm); };
  put(spans.front().p0);
  for (const CubicBezier& c : spans) {
    put(c.p1);
    put(c.p2);
    put(c.p3);
  }
}

StationPoles stationPoles(const BoardShape& shape, double x, bool point) {
  StationPoles poles;
  if (point) {
    // A pointed end closes to one point at the middle of its height.
    const gp_Pnt tip(x * kMm, 0.0, (shape.rocker(x) + shape.deck(x)) / 2 * kMm);
    poles.bottom.fill(tip);
    poles.deck.fill(tip);
    return poles;
  }
  const HalfSection s = shape.section(x);
  const auto [sideLow, sideHigh] = split(s.piece(HalfSection::kSide));
  const CubicBezier& bottom = s.piece(HalfSection::kBottom);
  const CubicBezier& tuck = s.piece(HalfSection::kTuck);
  const CubicBezier& railTop = s.piece(HalfSection::kRailTop);
  const CubicBezier& deck = s.piece(HalfSection::kDeck);
  const std::array<CubicBezier, kSpans> under = {reversed(sideLow), reversed(tuck),
                                                 reversed(bottom),  mirrored(bottom),
                                                 mirrored(tuck),    mirrored(sideLow)};
  const std::array<CubicBezier, kSpans> over = {mirrored(sideHigh), mirrored(railTop),
                                                mirrored(deck),     reversed(deck),
                                                reversed(railTop),  reversed(sideHigh)};
  appendSpans(under, x, poles.bottom);
  appendSpans(over, x, poles.deck);
  return poles;
}

// Station positions (cm from the stern): the 3D model's stations at its
// medium detail (every joint of the lengthwise curves, about 1 cm apart), and
// a few close to each end. At 2 cm the surfaces stray up to 0.27 mm from the
// sections between stations on the bundled blanks, at 1 cm 0.05 mm.
std::vector<double> stationPositions(const BoardShape& shape) {
  const shapelib::StationTables tables = shapelib::sampleStations(shape, 3);
  std::vector<double> xs;
  xs.reserve(tables.xs.size() + 2 * kEndStations.size());
  for (const float x : tables.xs) xs.push_back(x + tables.origin);
  const double stern = shape.stern(), bow = shape.foilLength();
  xs.front() = stern;
  xs.back() = bow;
  for (const double d : kEndStations) {
    if (2 * d < bow - stern) {
      xs.push_back(stern + d);
      xs.push_back(bow - d);
    }
  }
  std::sort(xs.begin(), xs.end());
  // Stations closer than 0.04 cm add nothing but an ill-conditioned span.
  std::vector<double> kept;
  for (const double x : xs) {
    if (kept.empty() || x - kept.back() > 0.04) kept.push_back(x);
  }
  if (kept.back() != bow) kept.back() = bow;
  return kept;
}

// One patch: every control point row of the section edges interpolated along
// the board with the same parameters (the stations' positions), so both
// patches share their rail edge curve exactly.
Handle(Geom_BSplineSurface)
    loftPatch(const std::vector<StationPoles>& stations, const std::vector<double>& xs, bool deck) {
  const int n = static_cast<int>(stations.size());
  Handle(TColStd_HArray1OfReal) params = new TColStd_HArray1OfReal(1, n);
  for (int i = 0; i < n; ++i) params->SetValue(i + 1, xs[static_cast<std::size_t>(i)] * kMm);

  std::vector<Handle(Geom_BSplineCurve)> rows;
  rows.reserve(kEdgePoles);
  for (int j = 0; j < kEdgePoles; ++j) {
    Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, n);
    for (int i = 0; i < n; ++i) {
      const StationPoles& s = stations[static_cast<std::size_t>(i)];
      points->SetValue(i + 1, (deck ? s.deck : s.bottom)[static_cast<std::size_t>(j)]);
    }
    GeomAPI_Interpolate interpolate(points, params, Standard_False, 1e-9);
    interpolate.Perform();
    if (!interpolate.IsDone()) return {};
    rows.push_back(interpolate.Curve());
  }
  const Handle(Geom_BSplineCurve)& first = rows.front();
  const int vPoles = first->NbPoles();
  TColgp_Array2OfPnt poles(1, kEdgePoles, 1, vPoles);
  for (int j = 0; j < kEdgePoles; ++j) {
    for (int i = 1; i <= vPoles; ++i)
      poles.SetValue(j + 1, i, rows[static_cast<std::size_t>(j)]->Pole(i));
  }
  TColStd_Array1OfReal uKnots(1, kSpans + 1);
  TColStd_Array1OfInteger uMults(1, kSpans + 1);
  for (int k = 0; k <= kSpans; ++k) {
    uKnots.SetValue(k + 1, k);
    uMults.SetValue(k + 1, (k == 0 || k == kSpans) ? 4 : 3);
  }
  TColStd_Array1OfReal vKnots(1, first->NbKnots());
  TColStd_Array1OfInteger vMults(1, first->NbKnots());
  first->Knots(vKnots);
  first->Multiplicities(vMults);
  return new Geom_BSplineSurface(poles, uKnots, vKnots, uMults, vMults, 3, first->Degree());
}

// A patch's end curve without its spans of no length (a square rail's
// corner, where two pieces of the section meet in one point): the same line,
// which a flat face can be bounded by.
Handle(Geom_BSplineCurve) endCurve(const Handle(Geom_BSplineSurface) & patch, double v) {
  const Handle(Geom_Curve) iso = patch->VIso(v);
  const Handle(Geom_BSplineCurve) curve = Handle(Geom_BSplineCurve)::DownCast(iso);
  if (curve.IsNull() || curve->Degree() != 3) return curve;
  std::vector<gp_Pnt> poles{curve->Pole(1)};
  for (int span = 0; span < kSpans; ++span) {
    const int first = 3 * span + 1;
    bool empty = true;
    for (int k = 1; k <= 3; ++k)
      empty = empty && curve->Pole(first + k).Distance(curve->Pole(first)) < 1e-9;
    if (empty) continue;
    for (int k = 1; k <= 3; ++k) poles.push_back(curve->Pole(first + k));
  }
  const int spans = static_cast<int>(poles.size() - 1) / 3;
  if (spans == kSpans || spans == 0) return curve;
  TColgp_Array1OfPnt kept(1, static_cast<int>(poles.size()));
  for (std::size_t i = 0; i < poles.size(); ++i) kept.SetValue(static_cast<int>(i) + 1, poles[i]);
  TColStd_Array1OfReal knots(1, spans + 1);
  TColStd_Array1OfInteger mults(1, spans + 1);
  for (int k = 0; k <= spans; ++k) {
    knots.SetValue(k + 1, k);
    mults.SetValue(k + 1, (k == 0 || k == spans) ? 4 : 3);
  }
  return new Geom_BSplineCurve(kept, knots, mults, 3);
}

// A flat end face bounded by the two patches' end curves.
TopoDS_Face capFace(const Handle(Geom_BSplineSurface) & deck,
                    const Handle(Geom_BSplineSurface) & bottom, double v) {
  BRepBuilderAPI_MakeWire wire(BRepBuilderAPI_MakeEdge(endCurve(deck, v)).Edge(),
                               BRepBuilderAPI_MakeEdge(endCurve(bottom, v)).Edge());
  if (!wire.IsDone()) return {};
  BRepBuilderAPI_MakeFace face(wire.Wire(), Standard_True);
  return face.IsDone() ? face.Face() : TopoDS_Face();
}

Error buildError(const std::string& what) {
  return Error{"The board's solid could not be built for the STEP file: " + what + "."};
}

Result<TopoDS_Shape> boardSolid(const board::BoardRecord& record, const StepProgress& progress) {
  const BoardShape shape(record);
  const std::vector<double> xs = stationPositions(shape);
  if (xs.size() < 4) return buildError("the board is too short");
  const bool pointedStern = shape.halfWidth(xs.front()) < kNoWidth;
  const bool pointedBow = shape.halfWidth(xs.back()) < kNoWidth;
  std::vector<StationPoles> stations;
  stations.reserve(xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const bool point = (i == 0 && pointedStern) || (i + 1 == xs.size() && pointedBow);
    stations.push_back(stationPoles(shape, xs[i], point));
  }
  if (progress) progress(10);
  const Handle(Geom_BSplineSurface) deck = loftPatch(stations, xs, true);
  const Handle(Geom_BSplineSurface) bottom = loftPatch(stations, xs, false);
  if (deck.IsNull() || bottom.IsNull()) return buildError("the sections could not be joined");
  if (progress) progress(30);

  BRepBuilderAPI_Sewing sewing(kSewTolerance);
  sewing.Add(BRepBuilderAPI_MakeFace(deck, Precision::Confusion()).Face());
  sewing.Add(BRepBuilderAPI_MakeFace(bottom, Precision::Confusion()).Face());
  const double v0 = xs.front() * kMm, v1 = xs.back() * kMm;
  for (const auto& [pointed, v] : {std::pair{pointedStern, v0}, std::pair{pointedBow, v1}}) {
    if (pointed) continue;
    const TopoDS_Face cap = capFace(deck, bottom, v);
    if (cap.IsNull()) return buildError("an end could not be closed");
    sewing.Add(cap);
  }
  sewing.Perform();
  if (progress) progress(60);
  TopoDS_Shell shell;
  for (TopExp_Explorer e(sewing.SewedShape(), TopAbs_SHELL); e.More(); e.Next()) {
    shell = TopoDS::Shell(e.Current());
    break;
  }
  if (shell.IsNull()) return buildError("the surfaces do not close");
  BRepBuilderAPI_MakeSolid make(shell);
  if (!make.IsDone()) return buildError("the surfaces do not close");
  TopoDS_Solid solid = make.Solid();
  BRepLib::OrientClosedSolid(solid);
  // The usual healing pass: puts the wires of the flat end faces the way
  // their faces turn.
  ShapeFix_Shape fix(solid);
  fix.Perform();
  if (progress) progress(70);
  return fix.Shape();
}

// Every edge of the shape is shared by exactly two faces (or is a point).
bool edgesClosed(const TopoDS_Shape& shape) {
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
  TopExp::MapShapesAndAncestors(shape, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
  for (int i = 1; i <= edgeFaces.Extent(); ++i) {
    const TopoDS_Edge& edge = TopoDS::Edge(edgeFaces.FindKey(i));
    if (BRep_Tool::Degenerated(edge)) continue;
    if (edgeFaces.FindFromIndex(i).Extent() != 2) return false;
  }
  return edgeFaces.Extent() > 0;
}

// The library prints its transfer statistics on standard output; the
// programs report for themselves.
void quietLibraryMessages() {
  static std::once_flag once;
  std::call_once(once, [] {
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
  });
}

}  // namespace

Result<std::string> encodeStepFile(const board::BoardRecord& board, const StepProgress& progress) {
  quietLibraryMessages();
  try {
    const auto solid = boardSolid(board, progress);
    if (!solid) return solid.error();
    STEPControl_Writer writer;
    Interface_Static::SetCVal("write.step.unit", "MM");
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    if (writer.Transfer(*solid, STEPControl_ManifoldSolidBrep) != IFSelect_RetDone) {
      return buildError("the solid could not be converted");
    }
    if (progress) progress(85);
    StepData_StepWriter text(writer.Model());
    text.SendModel(StepAP214::Protocol());
    std::ostringstream out;
    if (!text.Print(out)) return buildError("the file text could not be made");
    if (progress) progress(90);
    return out.str();
  } catch (const Standard_Failure& failure) {
    return buildError(failure.GetMessageString());
  }
}

Result<StepSummary> readStepSummary(const std::filesystem::path& path) {
  quietLibraryMessages();
  try {
    STEPControl_Reader reader;
    if (reader.ReadFile(path.string().c_str()) != IFSelect_RetDone) {
      return Error{"The file is not a STEP file that can be read."};
    }
    reader.TransferRoots();
    const TopoDS_Shape shape = reader.OneShape();
    StepSummary summary;
    for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) ++summary.solids;
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) ++summary.faces;
    if (summary.solids == 0) return summary;
    summary.closed = edgesClosed(shape) && BRepCheck_Analyzer(shape).IsValid();
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props, 1e-5);
    summary.volumeLitres = props.Mass() / 1e6;
    // The extent from points on the faces: the library's tight bounding box
    // takes seconds on surfaces with spans of no width.
    double x0 = 1e300, y0 = 1e300, z0 = 1e300, x1 = -1e300, y1 = -1e300, z1 = -1e300;
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
      const TopoDS_Face& face = TopoDS::Face(e.Current());
      const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
      double u0, u1, v0, v1;
      BRepTools::UVBounds(face, u0, u1, v0, v1);
      constexpr int kU = 96, kV = 800;
      for (int i = 0; i <= kU; ++i) {
        for (int j = 0; j <= kV; ++j) {
          const gp_Pnt p = surface->Value(u0 + (u1 - u0) * i / kU, v0 + (v1 - v0) * j / kV);
          x0 = std::min(x0, p.X()), x1 = std::max(x1, p.X());
          y0 = std::min(y0, p.Y()), y1 = std::max(y1, p.Y());
          z0 = std::min(z0, p.Z()), z1 = std::max(z1, p.Z());
        }
      }
    }
    summary.lengthMm = x1 - x0;
    summary.widthMm = y1 - y0;
    summary.heightMm = z1 - z0;
    return summary;
  } catch (const Standard_Failure& failure) {
    return Error{std::string("The STEP file could not be read: ") + failure.GetMessageString()};
  }
}

Result<StepSummary> writeStepFile(const std::filesystem::path& path,
                                  const board::BoardRecord& board, const StepProgress& progress) {
  const auto text = encodeStepFile(board, progress);
  if (!text) return text.error();
  if (const Status written = files::writeFileSafely(path, *text); !written) return written.error();
  auto summary = readStepSummary(path);
  if (progress) progress(100);
  return summary;
}

std::string stepCheckLine(const StepSummary& s) {
  std::ostringstream line;
  line.setf(std::ios::fixed);
  line.precision(2);
  line << "STEP written: " << s.solids << (s.closed ? " closed" : " open")
       << (s.solids == 1 ? " solid, " : " solids, ") << s.faces << " faces, volume "
       << s.volumeLitres << " L as read back";
  return line.str();
}

}  // namespace kor::interop
