#pragma once
// Two boards compared figure by figure, "how does this differ from the board
// that worked": the datasheet of each and their differences, the station
// values of the record (widths, thicknesses and lifts at every station), and
// the largest distance between their outlines, rockers, decks and the five
// rail-station sections, with where it is.
//
// The boards are laid over each other at the tail, the nose or their widest
// points; positions are cm from board A's tail, lengths cm, volumes litres,
// areas m², weights kg. A difference is B minus A.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/board_datasheet.h"

namespace kor::analysis {

enum class CompareAlign { Tail, Nose, Widest };
std::string_view alignName(CompareAlign align);  // "tail", "nose", "widest"
std::optional<CompareAlign> alignFromName(std::string_view name);

enum class FigureKind { Length, Position, Volume, Area, Weight };

// One figure of both boards: "Width at Mid", 49.53 and 50.80 cm.
struct ComparedFigure {
  std::string key;    // stable name for scripts: "width.mid", "volume", "tail1ft.rocker"
  std::string label;  // what a shaper reads: "Width at Mid"
  FigureKind kind = FigureKind::Length;
  double a = 0;
  double b = 0;
  double difference() const { return b - a; }
};

// The largest distance between one curve of both boards (half width, rocker
// line or deck line; a section's outline) and where it is.
struct CurveDistance {
  std::string key;      // "outline", "rocker", "deck", "section.0" .. "section.4"
  std::string label;    // "Outline", "Section at Mid"
  double largest = 0;   // cm
  double position = 0;  // cm from A's tail where it is largest
  // For a section: the point of A's section nearest to where the distance is
  // largest, from the bottom centre (across, up), cm.
  std::optional<double> across, up;
};

struct BoardComparison {
  CompareAlign align = CompareAlign::Tail;
  double shift = 0;  // B's position of A's x is x + shift, cm
  BoardDatasheet a, b;
  std::vector<ComparedFigure> figures;
  std::vector<CurveDistance> distances;
};

BoardComparison compareBoards(const board::BoardRecord& a, const board::BoardRecord& b,
                              CompareAlign align = CompareAlign::Tail);

}  // namespace kor::analysis
