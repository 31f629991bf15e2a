#pragma once
// Turns a blank's description into a board record. The station values are
// copied; angles, the tail curve, the Bezier knots and handles and the foil
// length are derived so that they agree with the stations:
//
// - Slopes at the stations come from a monotone cubic (Fritsch-Carlson)
//   through the station points, so the wide point and the zero-lift point get
//   a level tangent and no curve overshoots between stations.
// - The stern-to-tail outline is the curve half-width(x) = stern half-width +
//   TailCurveFactor * x^(1 / TailRoundness), x from the stern. It meets the tail
//   half-width at the tail station, and its slope there,
//   TailCurveFactor / TailRoundness * tail^(1 / TailRoundness - 1), is the
//   outline's tail angle. The roundness (at least 1: 1 is a straight taper,
//   higher values a fuller, rounder tail that leaves the stern square to the
//   stringer) is chosen so that this slope equals the slope the tail-to-mid
//   curve starts with, and the outline runs through the tail without a kink.
// - Angles follow the record's convention (core/board/foil_angles.h): plan
//   tail angle positive (widening forward), nose and bow angles negative;
//   foil angles are the rise away from the mid station. The recalculation
//   below then writes the curves' own angles at the untyped stations.
// - Knots stand at the stations (plan: position, full width; deck: position,
//   lift + thickness; rocker: position, lift); each handle lies a third of its
//   segment's length along the tangent at its knot.
// - The foil length is the straight length whose rocker line, measured along
//   the curve, is as long as the plan length.

#include <string>

#include "core/board/board_record.h"
#include "core/result.h"
#include "tools/blanks/blank_spec.h"

namespace kor::blanks {

// The record, or an error naming the blank and the first value that is out of
// order or out of range.
Result<board::BoardRecord> buildBlank(const BlankSpec& spec);

}  // namespace kor::blanks
