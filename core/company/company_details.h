#pragma once
// The shop's contact details, kept in the designer's settings (section
// "Company") and shared by all three programs: the designer's order forms, the
// file manager's order files and the converter's web files read them from
// there, and each program edits them with the same dialog.

#include <array>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/settings/settings_store.h"

namespace kor::company {

struct CompanyField {
  std::string_view key;    // settings key in the "Company" section
  std::string_view label;  // the dialog's label for its box
};

// The details in the order of the dialog's boxes: the nine contact details
// and the currency the shop's printed prices are in.
enum CompanyFieldIndex : int {
  kCompanyName = 0,
  kCompanyContact,
  kCompanyStreet,
  kCompanyTown,
  kCompanyCityPostcode,
  kCompanyCountry,
  kCompanyTelephone,
  kCompanyFax,
  kCompanyEmail,
  kCompanyCurrency,
  kCompanyFieldCount,
};

inline constexpr std::array<CompanyField, kCompanyFieldCount> kCompanyFields = {{
    {"Name", "Company"},
    {"Contact", "Contact Person"},
    {"Street", "Street address"},
    {"Town", "Town"},
    {"City/Postcode", "City and Zip/Postcode"},
    {"Country", "Country"},
    {"Tel", "Telephone Number"},
    {"Fax", "Fax Number"},
    {"email", "e-mail address"},
    {"Currency", "Currency of prices (for example $, \xE2\x82\xAC, \xC2\xA3, A$)"},
}};

// The currency printed when the details name none.
inline constexpr std::string_view kDefaultCurrency = "$";

// "1" once the details have been confirmed in the dialog.
inline constexpr std::string_view kCompanyModifiedKey = "Modified";

inline constexpr std::string_view kCompanyDialogTitle = "Change Company Details";
// The shop logo the designer prints, a Windows bitmap in the user's data folder.
inline constexpr std::string_view kLogoFileName = "Logo.bmp";

using CompanyDetails = std::array<std::string, kCompanyFieldCount>;

// The texts; a missing key reads as empty.
CompanyDetails readCompanyDetails(const settings::SettingsStore& store);

// Writes the texts and then "Modified" = "1". A text that cannot be
// stored is passed over, but "Modified" is written only when all were
// stored, so the details never count as entered while some are lost. Returns
// the first failure.
Status writeCompanyDetails(settings::SettingsStore& store, const CompanyDetails& details);

// Whether the details have been entered: "Modified" read as a number is not
// zero. Missing or zero means the programs should ask for them.
bool companyDetailsEntered(const settings::SettingsStore& store);

}  // namespace kor::company
