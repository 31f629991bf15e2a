/*
 * Checks that company details survive a trip through a settings store and that a "Modified" value
 * marks them as entered. Writing stores the texts first and the mark last, so the mark vouches for
 * a full set.
 */
#include "core/converter/company_details.h"

#include <gtest/gtest.h>

#include "core/settings/designer_settings.h"
#include "core/settings/memory_settings_store.h"

namespace kor::converter {
namespace {

using settings::kDesignerApplication;
using settings::sections::kCompany;

// Refuses to store one key, as a store that cannot be written part way would.
class RefusingStore : public settings::MemorySettingsStore {
 public:
  explicit RefusingStore(std::string refused) : m_refused(std::move(refused)) {}
  Status set(std::string_view application, std::string_view section, std::string_view key,
             std::string_view value) override {
    // The error returns before the base class is reached, so nothing is stored under the refused
    // key, while other keys go through as usual.
    if (key == m_refused) return Error{"cannot store " + m_refused};
    return MemorySettingsStore::set(application, section, key, value);
  }

 private:
  std::string m_refused;
};

// Only a number other than zero means entered. A leading blank is skipped, and "yes" holds no
// number and reads as 0. A null text stands for a key that was never set.
TEST(CompanyDetailsTest, ModifiedIsReadAsANumber) {
  const std::pair<const char*, bool> cases[] = {
      {nullptr, false}, {"", false},  {"0", false}, {"0.0", false},
      {"1", true},      {" 1", true}, {"-1", true}, {"yes", false},
  };
  for (const auto& [text, entered] : cases) {
    settings::MemorySettingsStore store;
    if (text != nullptr) {
      ASSERT_TRUE(store.set(kDesignerApplication, kCompany, "Modified", text));
    }
    EXPECT_EQ(companyDetailsEntered(store), entered) << (text ? text : "missing");
  }
}

TEST(CompanyDetailsTest, WritesTheNineTextsThenModified) {
  settings::MemorySettingsStore store;
  CompanyDetails details;
  details[kCompanyCityPostcode] = "Truro TR1";
  details[kCompanyEmail] = "shop@quill.example";
  ASSERT_TRUE(writeCompanyDetails(store, details));

  EXPECT_EQ(readCompanyDetails(store), details);
  EXPECT_EQ(store.get(kDesignerApplication, kCompany, "City/Postcode", ""), "Truro TR1");
  EXPECT_EQ(store.get(kDesignerApplication, kCompany, "Modified", ""), "1");
}

// A failed text does not stop the remaining ones, but it keeps "Modified" from being written, and
// its error is what the caller gets.
TEST(CompanyDetailsTest, ALostTextLeavesTheDetailsNotEntered) {
  RefusingStore store("Fax");
  CompanyDetails details;
  details[kCompanyName] = "Quill Surf";
  details[kCompanyEmail] = "shop@quill.example";
  const Status written = writeCompanyDetails(store, details);

  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().message, "cannot store Fax");
  // The texts after the refused one are still stored.
  EXPECT_EQ(store.get(kDesignerApplication, kCompany, "email", ""), "shop@quill.example");
  EXPECT_FALSE(companyDetailsEntered(store));
}

}  // namespace
}  // namespace kor::converter
