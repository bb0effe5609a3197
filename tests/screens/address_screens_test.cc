// The customer and company screens driven by keys.
#include "screen_fixture.h"
#include "screens/company_screen.h"
#include "screens/customer_screen.h"
#include "records/settings_files.h"
#include "support/temp_folder.h"

namespace pw::screens_test {
namespace {

using CustomerScreenTest = ScreenTest;

TEST_F(CustomerScreenTest, TypingThroughEveryField) {
  CustomerInfo customer;
  std::int16_t field = 1;
  // One entry for each field in form order. The bare return leaves the third field empty, and Esc
  // then closes the form.
  Type({"Example Works\r", "Unit 4\r", "\r", "Springfield\r", "ny\r", "01234\r", "0001112222\r",
        "Kitchen\r", "070493\r", "080193\r", "\x1b"});
  EXPECT_TRUE(EditCustomerInfo(customer, field));
  EXPECT_EQ(customer.Name1(), "Example Works");
  EXPECT_EQ(customer.Name2(), "Unit 4");
  EXPECT_EQ(customer.City(), "Springfield");
  // The state was typed as "ny": the form stores it in capitals.
  EXPECT_EQ(customer.State(), "NY");
  EXPECT_EQ(customer.Zip(), "01234");
  EXPECT_EQ(customer.Phone(), "0001112222");
  EXPECT_EQ(customer.JobName(), "Kitchen");
  EXPECT_EQ(customer.JobDueDate(), "070493");
  EXPECT_EQ(customer.PaymentDueDate(), "080193");
  // As the form shows them, at the places of the field table.
  EXPECT_EQ(Shown(5, 29, 13), "Example Works");
  // The slice starts at column 17, so the city begins at column 29 and the state at column 60.
  EXPECT_EQ(Shown(10, 17, 45), " City       Springfield                St. NY");
  // The record keeps the bare ten digits, and the brackets, space and dash are added when the
  // field is shown. The slashes of the dates work the same way.
  EXPECT_EQ(Shown(12, 48, 14), "(000) 111-2222");
  EXPECT_EQ(Shown(18, 42, 8), "07/04/93");
  EXPECT_TRUE(terminal.Showed("Enter your customer's telephone number"));
}

TEST_F(CustomerScreenTest, AnInvalidStateIsRefused) {
  CustomerInfo customer;
  // Starts on the state field. The refused "nx" must leave the cursor there, or "dc" would land in
  // the next field.
  std::int16_t field = 5;
  Type({"nx\r", "dc\r", "\x1b"});
  EXPECT_TRUE(EditCustomerInfo(customer, field));
  EXPECT_TRUE(terminal.Showed("Invalid state code!"));
  EXPECT_EQ(customer.State(), "DC");
}

TEST_F(CustomerScreenTest, LeavingAtOnceChangesNothing) {
  CustomerInfo customer;
  // A filled name makes a cleared or rewritten record visible in the comparison.
  customer.SetName1("Kept");
  const CustomerInfo before = customer;
  std::int16_t field = 1;
  Type({"\x1b"});
  EXPECT_FALSE(EditCustomerInfo(customer, field));
  EXPECT_EQ(customer, before);
}

class CompanyScreenTest : public ScreenTest {
 protected:
  // Loads the company afresh from disk, so a test sees what was saved and not the record being
  // edited.
  CompanyInfo SavedCompany() {
    CompanyInfo saved;
    LoadCompanyInfo(saved);
    return saved;
  }
};

TEST_F(CompanyScreenTest, LeavingWithoutChangesAsksNothing) {
  CompanyInfo company;
  std::int16_t field = 1;
  Type({kDown, kDown, "\x1b"});  // a question would find no key left
  EXPECT_FALSE(EditCompanyInfo(company, field));
  EXPECT_TRUE(test::ListFolder(folder.path()).empty());
}

TEST_F(CompanyScreenTest, YesSavesToCoSet) {
  CompanyInfo company;
  std::int16_t field = 1;
  // Return stores the name, Esc leaves the form and raises the save question, and "y" answers it.
  Type({"Our Shop\r", "\x1b", "y"});
  EXPECT_TRUE(EditCompanyInfo(company, field));
  EXPECT_TRUE(terminal.Showed("Save data changes to disk?"));
  EXPECT_EQ(SavedCompany().Name1(), "Our Shop");
  EXPECT_EQ(Shown(9, 29, 8), "Our Shop");
}

TEST_F(CompanyScreenTest, TheStateStandsApartFromItsLabel) {
  CompanyInfo company;
  std::int16_t field = 5;
  // Esc follows the two letters without a return, and the state must be taken all the same.
  // Answering "n" finds no Co.set to read back, so nothing replaces it.
  Type({"il", "\x1b", "n"});
  EditCompanyInfo(company, field);
  EXPECT_EQ(Shown(14, 18, 44), " City                                 St. IL");
}

TEST_F(CompanyScreenTest, NoReadsCoSetBack) {
  CompanyInfo company;
  company.SetName1("Saved Name");
  ASSERT_EQ(SaveCompanyInfo(company), 0);
  // Field 4 is the city. After "n" the record is loaded from Co.set again, which drops "Elsewhere"
  // and gives back the empty city that was saved.
  std::int16_t field = 4;
  Type({"Elsewhere\r", "\x1b", "n"});
  // The result is still true although the edit was dropped: it tells that something was changed on
  // the form, not that the record now differs.
  EXPECT_TRUE(EditCompanyInfo(company, field));
  EXPECT_EQ(company.Name1(), "Saved Name");
  EXPECT_EQ(company.City(), "");
}

}  // namespace
}  // namespace pw::screens_test
