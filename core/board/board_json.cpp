#include "core/board/board_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace kor::board {
namespace {

// Writes "key": value lines of one object, two spaces deep per level.
class ObjectWriter {
 public:
  explicit ObjectWriter(std::string& out) : m_out(out) { m_out += "{\n"; }

  void field(std::string_view key, const std::string& value) {
    m_out += m_first ? "" : ",\n";
    m_first = false;
    m_out += "  ";
    m_out += jsonString(key);
    m_out += ": ";
    m_out += value;
  }

  void finish() { m_out += "\n}\n"; }

 private:
  std::string& m_out;
  bool m_first = true;
};

std::string number(Single v) { return jsonSingle(v); }
std::string number(Integer v) { return std::to_string(v); }

template <class T, std::size_t N>
std::string numbers(const std::array<T, N>& values) {
  std::string s = "[";
  for (std::size_t i = 0; i < N; ++i) {
    if (i != 0) s += ", ";
    s += number(values[i]);
  }
  return s + "]";
}

// An inline object from (name, value text) pairs.
std::string inlineObject(std::initializer_list<std::pair<std::string_view, std::string>> fields) {
  std::string s = "{";
  bool first = true;
  for (const auto& [key, value] : fields) {
    if (!first) s += ", ";
    first = false;
    s += jsonString(key);
    s += ": ";
    s += value;
  }
  return s + "}";
}

std::string json(const CurvePoint& p) {
  return inlineObject({{"X", number(p.X)}, {"Y", number(p.Y)}});
}

std::string json(const RailShape& r) {
  return inlineObject({{"A", numbers(r.A)}, {"B", numbers(r.B)}});
}

std::string json(const PatchEntry& p) {
  return inlineObject({{"FromPos", number(p.FromPos)},
                       {"ToPos", number(p.ToPos)},
                       {"OnBottom", number(p.OnBottom)},
                       {"Weight", number(p.Weight)}});
}

std::string json(const ThrusterFitting& f) {
  return inlineObject({{"BoxLength", number(f.BoxLength)},
                       {"BoxWidth", number(f.BoxWidth)},
                       {"BoxDepth", number(f.BoxDepth)},
                       {"FromTail", number(f.FromTail)},
                       {"FromStringer", number(f.FromStringer)},
                       {"ToeInAngle", number(f.ToeInAngle)},
                       {"Weight", number(f.Weight)},
                       {"InUse", number(f.InUse)},
                       {"FinType", number(f.FinType)}});
}

std::string json(const BoxFitting& f) {
  return inlineObject({{"BoxLength", number(f.BoxLength)},
                       {"BoxWidth", number(f.BoxWidth)},
                       {"BoxDepth", number(f.BoxDepth)},
                       {"FromTail", number(f.FromTail)},
                       {"Weight", number(f.Weight)},
                       {"InUse", number(f.InUse)},
                       {"FinType", number(f.FinType)}});
}

std::string json(const BackStrapFitting& f) {
  return inlineObject({{"StrapLength", number(f.StrapLength)},
                       {"StrapWidth", number(f.StrapWidth)},
                       {"FromTail", number(f.FromTail)},
                       {"Weight", number(f.Weight)},
                       {"InUse", number(f.InUse)}});
}

std::string json(const FrontStrapFitting& f) {
  return inlineObject({{"StrapLength", number(f.StrapLength)},
                       {"StrapWidth", number(f.StrapWidth)},
                       {"FromTail", number(f.FromTail)},
                       {"FromStringer", number(f.FromStringer)},
                       {"Angle", number(f.Angle)},
                       {"Weight", number(f.Weight)},
                       {"InUse", number(f.InUse)}});
}

template <class T, std::size_t N>
std::string records(const std::array<T, N>& values) {
  std::string s = "[";
  for (std::size_t i = 0; i < N; ++i) {
    if (i != 0) s += ", ";
    s += json(values[i]);
  }
  return s + "]";
}

template <std::size_t N>
std::string text(const FixedText<N>& field) {
  return jsonString(getText(field));
}

}  // namespace

std::string jsonSingle(Single value) {
  if (!std::isfinite(value)) return "null";
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string jsonString(std::string_view utf8) {
  std::string s = "\"";
  for (const char c : utf8) {
    switch (c) {
      case '"':
        s += "\\\"";
        break;
      case '\\':
        s += "\\\\";
        break;
      case '\b':
        s += "\\b";
        break;
      case '\f':
        s += "\\f";
        break;
      case '\n':
        s += "\\n";
        break;
      case '\r':
        s += "\\r";
        break;
      case '\t':
        s += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          s += escape;
        } else {
          s += c;
        }
    }
  }
  return s + "\"";
}

std::string boardToJson(const BoardRecord& r) {
  std::string out;
  ObjectWriter o(out);
  o.field("VersionSignature", text(r.VersionSignature));
  o.field("CalcMarker", number(r.CalcMarker));
  o.field("BoardName", text(r.BoardName));
  o.field("DesignerName", jsonString(designerName(r)));
  o.field("ScaleMode3D", number(r.ScaleMode3D));
  o.field("AnglesConverted", number(r.AnglesConverted));
  o.field("PlanPosition", numbers(r.PlanPosition));
  o.field("PlanWidth", numbers(r.PlanWidth));
  o.field("PlanAngle", numbers(r.PlanAngle));
  o.field("TailRoundness", number(r.TailRoundness));
  o.field("TailCurveFactor", number(r.TailCurveFactor));
  o.field("PlanAngleVariable", numbers(r.PlanAngleVariable));
  o.field("HasWingers", number(r.HasWingers));
  o.field("WingerCount", number(r.WingerCount));
  o.field("FoilAngleVariable", numbers(r.FoilAngleVariable));
  o.field("FlexiSegment", numbers(r.FlexiSegment));
  o.field("KickAngle", numbers(r.KickAngle));
  o.field("DeckAngle", numbers(r.DeckAngle));
  o.field("FoilThickness", numbers(r.FoilThickness));
  o.field("FoilPosition", numbers(r.FoilPosition));
  o.field("FoilLift", numbers(r.FoilLift));
  o.field("BezierKnot", records(r.BezierKnot));
  o.field("BezierHandle", records(r.BezierHandle));
  o.field("SectionRails", records(r.SectionRails));
  o.field("VMaxAngle", number(r.VMaxAngle));
  o.field("VStart", number(r.VStart));
  o.field("VMaxPosition", number(r.VMaxPosition));
  o.field("VEnd", number(r.VEnd));
  o.field("VSmoothing", number(r.VSmoothing));
  o.field("CoreFoamDensity", number(r.CoreFoamDensity));
  o.field("StringerThickness", number(r.StringerThickness));
  o.field("StringerDensity", number(r.StringerDensity));
  o.field("DeckSandwichDensity", number(r.DeckSandwichDensity));
  o.field("DeckSandwichThickness", number(r.DeckSandwichThickness));
  o.field("BottomSandwichDensity", number(r.BottomSandwichDensity));
  o.field("BottomSandwichThickness", number(r.BottomSandwichThickness));
  o.field("ExtraWeight", number(r.ExtraWeight));
  o.field("DeckGlassWeight", number(r.DeckGlassWeight));
  o.field("BottomGlassWeight", number(r.BottomGlassWeight));
  o.field("Patches", records(r.Patches));
  o.field("Thrusters", json(r.Thrusters));
  o.field("FinBox", json(r.FinBox));
  o.field("DeckBox", json(r.DeckBox));
  o.field("BackStrap", json(r.BackStrap));
  o.field("FrontStraps", json(r.FrontStraps));
  o.field("CommentText", text(r.CommentText));
  o.field("PerformanceRatings", numbers(r.PerformanceRatings));
  o.finish();
  return out;
}

}  // namespace kor::board
