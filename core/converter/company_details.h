#pragma once
// The shop's contact details under the converter's names; they live in
// core/company because all three programs share them.

#include "core/company/company_details.h"

namespace kor::converter {

using company::CompanyDetails;
using company::companyDetailsEntered;
using company::CompanyField;
using company::CompanyFieldIndex;
using company::kCompanyCityPostcode;
using company::kCompanyContact;
using company::kCompanyCountry;
using company::kCompanyCurrency;
using company::kCompanyDialogTitle;
using company::kCompanyEmail;
using company::kCompanyFax;
using company::kCompanyFieldCount;
using company::kCompanyFields;
using company::kCompanyModifiedKey;
using company::kCompanyName;
using company::kCompanyStreet;
using company::kCompanyTelephone;
using company::kCompanyTown;
using company::kDefaultCurrency;
using company::kLogoFileName;
using company::readCompanyDetails;
using company::writeCompanyDetails;

}  // namespace kor::converter
