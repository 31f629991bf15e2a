#include "core/printing/order_form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/printing/page_logo.h"
#include "core/printing/text_wrap.h"
#include "core/shapelib/board_integrals.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/draw_curves.h"
#include "core/shapelib/draw_flat_areas.h"
#include "core/shapelib/draw_rail.h"
#include "core/shapelib/shape_library.h"
#include "core/shapelib/volume_library.h"

namespace kor::printing {
namespace {

using canvas::Point;
using company::CompanyFieldIndex;

constexpr const char* kFontFamily = "Verdana";
constexpr double kFontSize = 10;
constexpr canvas::Color kLightBlue{0, 0, 255};  // the 16-colour palette's colour 9
constexpr canvas::Color kBoxGrey{220, 220, 220};
constexpr double kShopLogoWidth = 0.184;    // of the sheet's width
constexpr double kShopLogoHeight = 0.0868;  // of the sheet's height
constexpr int kCustomerLines = 8;           // the summary pads its three to the order form's depth
// Half a line of space, the title, eight measures and a spare line fill ten and a half grey lines;
// the last half line stays clear below the box.
constexpr int kDimensionBoxLines = 11;

void setFont(PageCanvas& canvas, bool bold) {
  canvas::Font font;
  font.family = kFontFamily;
  font.pointSize = kFontSize;
  font.bold = bold;
  canvas.setFont(font);
}

// Print columns are counted in widths of a digit from the left margin, 1-based.
double column(const PageCanvas& canvas, int n) { return (n - 1) * canvas.textWidth("0"); }

// Centred, shortened to the middle of the sheet between the shop logos.
void centred(PageCanvas& canvas, double y, const std::string& text) {
  const double room = canvas.width() * (1 - 2 * kShopLogoWidth) - 4 * canvas.textWidth("A");
  const std::string shown = wrapped(canvas, text, room, 1).front();
  canvas.text({(canvas.width() - canvas.textWidth(shown)) / 2, y}, shown);
}

void rightAligned(PageCanvas& canvas, double right, double y, const std::string& text) {
  canvas.text({right - canvas.textWidth(text), y}, text);
}

// A rule `weight` pixels thick across the sheet within the margins.
void rule(PageCanvas& canvas, double margin, double y, double weight) {
  canvas.fillRect({margin, y}, canvas.width() - 2 * margin, weight, canvas::colors::kBlack);
}

std::string trimmedText(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string formatFixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

struct Sizes {
  double a = 0, b = 0;  // width and height of the text "A"
  double width = 0, height = 0;
};

// The shop's and the program's logos and the centred title lines; returns
// the height where the address and customer blocks start.
double drawLetterhead(PageCanvas& canvas, const OrderForm& form, const Sizes& s) {
  const double logoWidth = kShopLogoWidth * s.width, logoHeight = kShopLogoHeight * s.height;
  if (form.shopLogo) {
    canvas.picture(Picture::ShopLogo, {5 * s.a, 2 * s.b}, logoWidth, logoHeight);
    canvas.picture(Picture::ShopLogo, {s.width - 5 * s.a - logoWidth, 2 * s.b}, logoWidth,
                   logoHeight);
  }
  double y = placeLogo(canvas, 2 * s.b);
  setFont(canvas, true);
  const std::string& shopName = form.shop[company::kCompanyName];
  centred(canvas, y, shopName);
  if (!shopName.empty()) {
    const double wide = canvas.textWidth(shopName);
    canvas.fillRect({(s.width - wide) / 2, y + s.b * 0.95}, wide, std::max(1.0, s.b / 16),
                    canvas::colors::kBlack);
  }
  y += s.b;
  setFont(canvas, false);
  canvas.setTextColor(kLightBlue);
  centred(canvas, y, "Designed using " + form.applicationTitle);
  canvas.setTextColor(canvas::colors::kBlack);
  y += 2 * s.b;
  centred(canvas, y, "Filename:" + form.fileName);
  y += s.b;
  centred(canvas, y, form.printedAt);
  y += s.b;
  // The address and customer blocks start below the centred lines and the
  // shop's logos, so no text runs into another.
  return std::max(y, 2 * s.b + (form.shopLogo ? logoHeight : 0.0)) + s.b;
}

// The shop's address at the right; returns the y below it.
double drawAddress(PageCanvas& canvas, const OrderForm& form, const Sizes& s, double top) {
  setFont(canvas, false);
  double y = top;
  for (const CompanyFieldIndex field :
       {company::kCompanyStreet, company::kCompanyTown, company::kCompanyCityPostcode,
        company::kCompanyCountry, company::kCompanyTelephone, company::kCompanyFax}) {
    if (form.shop[field].empty()) continue;
    const std::string shown = wrapped(canvas, form.shop[field], s.width / 2 - 6 * s.a, 1).front();
    rightAligned(canvas, s.width - 5 * s.a, y, shown);
    y += s.b;
  }
  return y;
}

// The customer's details (or the summary's three); returns the y below them.
double drawCustomer(PageCanvas& canvas, const OrderForm& form, const Sizes& s, double top) {
  std::vector<std::pair<std::string, std::string>> lines;
  const OrderBoxes& box = form.boxes;
  if (form.type == OrderFormType::Order) {
    // Telephone and fax joined by "/" only when both are given.
    std::string phones = box[kOrderTelephone];
    if (!phones.empty() && !box[kOrderFax].empty()) phones += "/";
    phones += box[kOrderFax];
    lines = {{"Name", box[kOrderName]},        {"Street", box[kOrderStreet]},
             {"Town", box[kOrderTown]},        {"Post Code", box[kOrderPostCode]},
             {"Country", box[kOrderCountry]},  {"Tel/Fax", phones},
             {"D.O.B.", box[kOrderBirthDate]}, {"Weight", box[kOrderWeight]}};
  } else {
    const auto labels = orderBoxLabels(OrderFormType::Summary);
    for (int i = 0; i < 3; ++i) lines.emplace_back(std::string(labels[i]), box[i]);
  }
  double y = top;
  const double left = 5 * s.a;
  // Values wrap within the left half, clear of the shop's address.
  const double room = s.width / 2 - left - column(canvas, 12) - 2 * s.a;
  for (const auto& [label, value] : lines) {
    setFont(canvas, true);
    canvas.text({left, y}, label);
    setFont(canvas, false);
    for (const std::string& line : wrapped(canvas, value, room, 2)) {
      canvas.text({left + column(canvas, 12), y}, line);
      y += s.b;
    }
  }
  return std::max(y, top + kCustomerLines * s.b);
}

// The outline, the deck and rocker lines and five rail sections, all at the
// one scale that fits the plan length across the sheet.
void drawDrawings(PageCanvas& canvas, board::BoardRecord& board, const OrderForm& form,
                  const Sizes& s, double top) {
  const double length = board.PlanPosition[4];
  if (!(length > 0)) return;
  // Room at the bow for the last measure written beside it.
  const double labelRoom = canvas.textWidth("000.00cm");
  const double scale = (s.width - 10 * s.a - labelRoom) / length;
  const double left = 5 * s.a;
  canvas.setPen({canvas::colors::kBlack, 1});
  // The outline, both halves about a centre line half the mid width down.
  canvas.setWindowOrigin(-left, -(top + board.PlanWidth[2] / 2 * scale));
  // The measures written on the drawings are in the form's units, as in its
  // dimension box.
  const auto units = static_cast<board::Integer>(form.units);
  shapelib::PLANDRAW(canvas, board, scale, scale, -1, 0, 0, 5.0, -1, units, 1);
  shapelib::PLANBev(canvas, board, scale, scale, -1);
  // The deck and rocker on a zero line below the outline.
  canvas.setWindowOrigin(-left, -(top + (board.PlanWidth[2] + board.FoilLift[5]) * scale));
  shapelib::DECKDRAW(canvas, board, scale, scale, 0, 0, 300.0, -1, units, 1);
  shapelib::ROCKERDRAW(canvas, board, scale, scale, 0, 0, 300.0, -1, 1);
  shapelib::FOILBev(canvas, board, scale, scale);
  // Five sections, each at its own station along the board.
  const double base = top + (board.PlanWidth[2] + 2 * board.FoilLift[5]) * scale;
  const double foil = board.FoilPosition[5], mid = board.PlanPosition[2];
  const std::array<double, 5> stations = {10.0, mid / 2, mid, (foil + mid) / 2, foil - 10.0};
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const auto x = static_cast<float>(stations[i]);
    const double thickness = shapelib::DECKFUNC(board, x) - shapelib::ROCKERFUNC(board, x);
    const double width = 2.0 * shapelib::PLANFUNC(board, x);
    const double vAngle = shapelib::V_FUNC(board, x) * 0.0174532925199433;
    canvas.setWindowOrigin(-(left + stations[i] * scale), -base);
    shapelib::RDraw(canvas, thickness, width, vAngle, scale, scale, board.SectionRails[i], 0);
  }
  canvas.setWindowOrigin(0, 0);
}

void drawDimensionBox(PageCanvas& canvas, board::BoardRecord& board, const OrderForm& form,
                      const Sizes& s) {
  const double top = s.height - kDimensionBoxLines * s.b;
  const double left = 5 * s.a;
  rule(canvas, left, top - 3, 3);
  canvas.fillRect({left, top}, s.width - 10 * s.a, kDimensionBoxLines * s.b - s.b / 2, kBoxGrey);
  double y = top + s.b / 2;
  setFont(canvas, true);
  canvas.text({left, y}, "  Board Dimensions");
  y += s.b;
  setFont(canvas, false);
  const auto length = [&](units::LengthKind kind, double cm) {
    return units::FormatLength(form.units, kind, cm);
  };
  const shapelib::BoardShape shape(board);
  const double volume = shapelib::QuickVolume(board);
  const double area = shapelib::surfaceAreas(shape, shape.stern(), shape.foilLength()).total;
  const std::pair<std::string, std::string> lines[] = {
      {"Length", length(units::LengthKind::Long, board.PlanPosition[4])},
      {"Width", length(units::LengthKind::Short, board.PlanWidth[2])},
      {"Tail Width", length(units::LengthKind::Short, board.PlanWidth[1])},
      {"Nose Width", length(units::LengthKind::Short, board.PlanWidth[3])},
      {"Nose Lift", length(units::LengthKind::Short, board.FoilLift[5])},
      {"Tail Lift", length(units::LengthKind::Short, board.FoilLift[0])},
      {"Volume", formatFixed(volume, 1) + " litres"},
      {"Surface Area", formatFixed(area, 2) + "m\xC2\xB2"}};
  const double firstLine = y;
  for (const auto& [label, value] : lines) {
    canvas.text({left + canvas.textWidth("  "), y}, label);
    canvas.text({left + column(canvas, 18), y}, value);
    y += s.b;
  }
  // The prices in the right half: only those given (a summary has none).
  std::vector<std::pair<const char*, std::string>> prices;
  if (form.type == OrderFormType::Order) {
    const std::string& currency = form.shop[company::kCompanyCurrency];
    for (const auto& [label, box] :
         {std::pair{" Total Price", kOrderTotalPrice}, std::pair{" Deposit", kOrderDeposit}}) {
      if (trimmedText(form.boxes[box]).empty()) continue;
      prices.emplace_back(label, formatPrice(parsePrice(form.boxes[box]),
                                             currency.empty() ? company::kDefaultCurrency
                                                              : std::string_view(currency)));
    }
  }
  if (prices.empty()) return;
  const double right = s.width / 2;
  y = firstLine - s.b;
  setFont(canvas, true);
  canvas.text({right, y}, "Price");
  setFont(canvas, false);
  y += 2 * s.b;
  for (const auto& [label, text] : prices) {
    canvas.text({right, y}, label);
    canvas.text({right + column(canvas, 13), y}, text);
    y += s.b;
  }
}

void drawSheet(PageCanvas& canvas, board::BoardRecord& board, const OrderForm& form) {
  canvas.setWindowOrigin(0, 0);
  canvas.setTextColor(canvas::colors::kBlack);
  setFont(canvas, false);
  Sizes s;
  s.a = canvas.textWidth("A");
  s.b = canvas.lineHeight();
  s.width = canvas.width();
  s.height = canvas.height();

  const double blockTop = drawLetterhead(canvas, form, s);
  const double addressEnd = drawAddress(canvas, form, s, blockTop);
  double y = std::max(drawCustomer(canvas, form, s, blockTop), addressEnd);
  rule(canvas, 0, y, 3);
  y += 2 * s.b;
  setFont(canvas, true);
  canvas.text({0, y}, " Plan Shape, Foil and Rails");
  y += 2 * s.b;
  drawDrawings(canvas, board, form, s, y);
  drawDimensionBox(canvas, board, form, s);
  // A clean strip along the right edge, where a drawing may run over.
  canvas.fillRect({s.width - 3 * s.a, 0}, 3 * s.a, s.height, canvas::colors::kWhite);
}

}  // namespace

std::array<std::string_view, kOrderBoxCount> orderBoxLabels(OrderFormType type) {
  if (type == OrderFormType::Summary) {
    return {"Category", "Conditions", "Ability", "", "", "", "", "", "", "", ""};
  }
  return {"Name", "Street",        "Town",   "Post Code",   "Country", "Telephone",
          "Fax",  "Date of Birth", "Weight", "Total Price", "Deposit"};
}

// Collects digits and at most one point and stops at the first character that does not fit: 12abc
// reads as 12, and 1.200,50 as 1.2, because a comma after the point ends the number. The sign is
// looked for before the dollar sign, so an amount as formatPrice writes it, -$5.00, reads back as
// -5.
double parsePrice(std::string_view text) {
  std::string digits;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i < text.size() && text[i] == '$') ++i;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c == ',' && !point) {
      continue;  // a thousands separator
    } else if (c == '.' && !point) {
      point = true;
      digits += c;
    } else {
      break;
    }
  }
  if (digits.empty() || digits == ".") return 0;
  const double value = std::strtod(digits.c_str(), nullptr);
  return negative ? -value : value;
}

std::string formatPrice(double amount, std::string_view currency) {
  if (!std::isfinite(amount)) amount = 0;
  const bool negative = amount < 0;
  const std::string fixed = formatFixed(std::abs(amount), 2);
  const std::size_t point = fixed.find('.');
  std::string whole = fixed.substr(0, point);
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) {
    whole.insert(static_cast<std::size_t>(at), ",");
  }
  return (negative ? "-" : "") + std::string(currency) + whole + fixed.substr(point);
}

Status printOrderForm(PageCanvas& canvas, board::BoardRecord& board, const OrderForm& form) {
  drawSheet(canvas, board, form);
  if (form.shopCopy) {
    if (!canvas.newPage()) {
      return Error{"There has been a printer Error, the shop copy could not be printed.",
                   "Printer Error"};
    }
    drawSheet(canvas, board, form);
  }
  if (form.compare && !form.compare->rows.empty()) {
    if (!canvas.newPage() || !printComparePage(canvas, *form.compare)) {
      return Error{"There has been a printer Error, the compare table could not be printed.",
                   "Printer Error"};
    }
  }
  return Ok{};
}

}  // namespace kor::printing
