/*
 * Stores each contact detail under its own settings key, using one index for both kCompanyFields
 * and the details array, so the two must keep the same order. The flag key is written last, and
 * companyDetailsEntered looks at that flag alone, not at the texts.
 */
#include "core/company/company_details.h"

#include "core/settings/designer_settings.h"
#include "core/text/val.h"

namespace kor::company {

using settings::kDesignerApplication;
using settings::sections::kCompany;

CompanyDetails readCompanyDetails(const settings::SettingsStore& store) {
  CompanyDetails details;
  for (int i = 0; i < kCompanyFieldCount; ++i) {
    details[i] = store.get(kDesignerApplication, kCompany, kCompanyFields[i].key, "");
  }
  return details;
}

Status writeCompanyDetails(settings::SettingsStore& store, const CompanyDetails& details) {
  Status result = Ok{};
  for (int i = 0; i < kCompanyFieldCount; ++i) {
    const Status written =
        store.set(kDesignerApplication, kCompany, kCompanyFields[i].key, details[i]);
    // Testing result as well keeps a later failure from replacing the first.
    if (!written && result) result = written;
  }
  if (!result) return result;
  return store.set(kDesignerApplication, kCompany, kCompanyModifiedKey, "1");
}

bool companyDetailsEntered(const settings::SettingsStore& store) {
  return text::val(store.get(kDesignerApplication, kCompany, kCompanyModifiedKey, "")) != 0;
}

}  // namespace kor::company
