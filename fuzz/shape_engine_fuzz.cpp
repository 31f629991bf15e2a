// Random boards through the geometry engine: the input bytes overwrite the
// numeric fields of a realistic board record (field by field, or as
// field/value patches), which is then compiled, integrated and sampled into
// the 3D station tables and their mesh. Every result must be finite, whatever
// the record holds, and the tables never hold more than 1000 stations.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/board/board_record.h"
#include "core/shapelib/board_integrals.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/curve_control.h"
#include "core/shapelib/shape3d.h"
#include "core/shapelib/shape_library.h"
#include "core/shapelib/volume_library.h"
#include "core/view3d/board_mesh.h"
#include "tests/support/test_boards.h"

namespace {

using kor::board::BoardRecord;
using kor::board::Integer;
using kor::board::Single;

// The record's numeric fields that shape the board, as one list of slots.
struct Slots {
  std::vector<Single*> singles;
  std::vector<Integer*> integers;
};

Slots slotsOf(BoardRecord& r) {
  Slots s;
  const auto addAll = [&](auto& array, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) s.singles.push_back(&array[i]);
  };
  addAll(r.PlanPosition, 5);
  addAll(r.PlanWidth, 5);
  addAll(r.PlanAngle, 5);
  s.singles.push_back(&r.TailRoundness);
  addAll(r.KickAngle, 6);
  addAll(r.DeckAngle, 6);
  addAll(r.FoilThickness, 6);
  addAll(r.FoilPosition, 6);
  addAll(r.FoilLift, 6);
  for (int i = 0; i < 32; ++i) {
    s.singles.push_back(&r.BezierKnot[i].X);
    s.singles.push_back(&r.BezierKnot[i].Y);
    s.singles.push_back(&r.BezierHandle[i].X);
    s.singles.push_back(&r.BezierHandle[i].Y);
  }
  for (auto& rail : r.SectionRails) {
    addAll(rail.A, 4);
    addAll(rail.B, 4);
  }
  for (Single* v : {&r.VMaxAngle, &r.VStart, &r.VMaxPosition, &r.VEnd, &r.StringerThickness}) {
    s.singles.push_back(v);
  }
  s.integers = {&r.ScaleMode3D, &r.HasWingers, &r.WingerCount, &r.VSmoothing};
  for (auto& v : r.PlanAngleVariable) s.integers.push_back(&v);
  for (int i = 0; i < 12; ++i) s.integers.push_back(&r.FoilAngleVariable[i]);
  for (auto& v : r.FlexiSegment) s.integers.push_back(&v);
  return s;
}

void require(bool ok) {
  if (!ok) __builtin_trap();
}

void requireFinite(double v) { require(std::isfinite(v)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BoardRecord record = kor::testing::shortboard();
  Slots slots = slotsOf(record);
  const std::size_t fields = slots.singles.size() + slots.integers.size();
  if (size > 0) {
    std::size_t at = 1;
    if (data[0] & 1) {
      // Patches: a field number, then its value.
      while (at + 5 <= size) {
        const std::size_t field = (data[at] | (data[at + 1] << 8)) % fields;
        at += 2;
        if (field < slots.singles.size()) {
          if (at + 4 > size) break;
          std::memcpy(slots.singles[field], data + at, 4);
          at += 4;
        } else {
          std::memcpy(slots.integers[field - slots.singles.size()], data + at, 2);
          at += 2;
        }
      }
    } else {
      // Field by field from the first.
      for (Single* v : slots.singles) {
        if (at + 4 > size) break;
        std::memcpy(v, data + at, 4);
        at += 4;
      }
      for (Integer* v : slots.integers) {
        if (at + 2 > size) break;
        std::memcpy(v, data + at, 2);
        at += 2;
      }
    }
  }

  const kor::shapelib::BoardShape shape(record);
  requireFinite(kor::shapelib::quickVolume(shape, 60));
  requireFinite(kor::shapelib::stringerVolume(shape, 0.5, 30));
  requireFinite(kor::shapelib::surfaceAreas(shape, shape.stern(), shape.foilLength(), 30).total);
  for (int i = 0; i <= 16; ++i) {
    const double x = shape.stern() + (shape.foilLength() - shape.stern()) * i / 16.0;
    requireFinite(shape.halfWidth(x));
    requireFinite(shape.deck(x));
    requireFinite(shape.rocker(x));
    requireFinite(shape.vAngleDegrees(x));
    require(shape.halfWidth(x) >= 0.0 && shape.thickness(x) >= 0.0);
  }
  requireFinite(kor::shapelib::QuickVolume(record));
  requireFinite(record.TailCurveFactor);
  std::array<float, 64> table{};
  requireFinite(kor::shapelib::Get2DCoord(record, table, 5.0f));
  requireFinite(kor::shapelib::ScanRocker(record, 3.0f, kor::board::kTrue, 0.3f));
  kor::shapelib::fixed_bez(record.BezierKnot[9].X - 10.0f, 9, record);

  // The 3D tables through the library call, at the finest detail.
  constexpr std::size_t n = kor::shapelib::kMaxStationIndex + 1;
  static std::vector<float> xs(n), rocker(n), plan(n), deck(n), sizes(n);
  static std::vector<kor::shapelib::DeckPart> s56(n);
  static std::vector<kor::shapelib::RailPart> s48(n);
  static std::vector<kor::shapelib::FineHalf> s168a(n), s168b(n);
  const int last =
      kor::shapelib::Shape3D2(record, xs, rocker, plan, deck, s56, s48, s168a, s168b, sizes, 5);
  require(last >= 0 && last < kor::shapelib::kMaxStations);
  for (int i = 0; i <= last; ++i) {
    require(i == 0 || xs[i] >= xs[i - 1]);
    for (const float v : {xs[i], rocker[i], plan[i], deck[i], sizes[i]}) requireFinite(v);
    for (std::size_t k = 0; k < kor::shapelib::FineHalf::size(); ++k) {
      requireFinite(s168a[i].y[k]);
      requireFinite(s168b[i].y[k]);
      require(s168a[i].x[k] >= 0.0f && s168b[i].x[k] >= 0.0f);
    }
  }
  // And the mesh of the coarsest tables.
  const auto mesh = kor::view3d::boardMesh(kor::shapelib::sampleStations(shape, 1));
  requireFinite(kor::view3d::signedVolume(mesh));
  return 0;
}
