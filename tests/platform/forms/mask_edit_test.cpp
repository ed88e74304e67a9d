// Mask edits and the edit masks of the program: digits only, one per position,
// every position optional, an empty position reads as a blank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace korv::forms {
namespace {

class MaskEdits : public ::testing::Test {
 protected:
  MaskEdits() {
    form->Show();
    other = new Edit(form);
  }
  // A new field with `mask`, focused from elsewhere as a person tabbing in.
  MaskEdit* Field(const std::string& mask) {
    auto* field = new MaskEdit(form);
    field->SetEditMask(mask);
    other->SetFocus();
    return field;
  }
  Application app;
  Form* form = app.CreateForm<Form>();
  Edit* other;
};

TEST_F(MaskEdits, TypedTextReadsWithBlanksInTheEmptyPositions) {
  struct Case {
    const char* mask;
    const char* typed;
    const char* text;
    const char* editText;
  };
  const Case cases[] = {
      {"999;1; ", "", "   ", "   "},
      {"999;1; ", "7", "7  ", "7  "},
      {"999;1; ", "007", "007", "007"},
      {"999;1; ", "1234", "123", "123"},  // no fourth position
      {"999;1; ", "7 5", "7 5", "7 5"},   // a blank empties its position
      {"999;1; ", "a7-", "7  ", "7  "},   // letters and signs are refused
      {"999;1; ", "12\b", "1  ", "1  "},  // Backspace empties the last position typed
      {"99;1; ", "21", "21", "21"},
      {"99;0; ", "5", "5 ", "5 "},
      {"!99;1; ", "3", "3 ", "3 "},
      {"99\\%", "", "  %", "__%"},  // default blank "_" is shown, Text reads " "
      {"99\\%", "5", "5 %", "5_%"},
      {"99\\%", "50", "50%", "50%"},
      {"99\\%", "509", "50%", "50%"},
      {"99\\%;0", "5", "5 ", "5_%"},  // literals not saved in Text, still shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " typed '" + c.typed + "'");
    MaskEdit* field = Field(c.mask);
    EXPECT_TRUE(field->UserTypeText(c.typed));
    EXPECT_EQ(field->Text(), c.text);
    EXPECT_EQ(field->EditText(), c.editText);
  }
}

TEST_F(MaskEdits, TextSetByCodeFillsThePositionsInOrder) {
  struct Case {
    const char* mask;
    const char* set;
    const char* text;
  };
  const Case cases[] = {
      {"999;1; ", " ", "   "},   {"999;1; ", "", "   "},  {"999;1; ", "12", "12 "},
      {"999;1; ", "1x2", "1 2"},  // a refused character leaves its position empty
      {"99;1; ", "ab", "  "},    {"!99;1; ", "5", " 5"},  // "!" places a short text at the right
      {"!99;1; ", "", "  "},     {"99\\%", "25%", "25%"}, {"99\\%", "7", "7 %"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " set '" + c.set + "'");
    MaskEdit* field = Field(c.mask);
    field->SetText(c.set);
    EXPECT_EQ(field->Text(), c.text);
  }
}

TEST_F(MaskEdits, FocusingSelectsTheTextSoTypingReplacesIt) {
  MaskEdit* field = Field("999;1; ");
  field->UserTypeText("123");
  other->SetFocus();
  field->UserTypeText("4");
  EXPECT_EQ(field->Text(), "4  ");
  field->UserTypeText("5");  // still focused: goes on at the caret
  EXPECT_EQ(field->Text(), "45 ");
}

TEST_F(MaskEdits, TheKeyHandlerSeesEveryKeyFirstAndMayDiscardIt) {
  MaskEdit* field = Field("999;1; ");
  std::string seen;
  field->OnKeyPress = [&seen](Object*, char& key) {
    seen += key;
    if (key == '9') key = 0;
  };
  field->UserTypeText("1a9\r2");
  EXPECT_EQ(seen, "1a9\r2");
  EXPECT_EQ(field->Text(), "12 ");
}

TEST_F(MaskEdits, ChangingTheMaskKeepsTheText) {
  MaskEdit* field = Field("");
  EXPECT_FALSE(field->IsMasked());
  field->UserTypeText("42");
  field->SetEditMask("999;1; ");
  EXPECT_EQ(field->Text(), "42 ");
}

TEST(Edits, TypingHonoursTheLengthLimitAndEveryChangeRunsOnChange) {
  Application app;
  auto* form = app.CreateForm<Form>();
  auto* edit = new Edit(form);
  form->Show();
  int changes = 0;
  edit->OnChange = [&changes](Object*) { ++changes; };
  edit->SetMaxLength(4);
  edit->UserTypeText("São Paulo");
  EXPECT_EQ(edit->Text(), "São ");
  EXPECT_EQ(changes, 4);
  edit->SetText("CCR");  // code runs OnChange too
  edit->SetText("CCR");  // the same text changes nothing
  EXPECT_EQ(changes, 5);
  edit->UserPressKey(keys::Backspace);
  EXPECT_EQ(edit->Text(), "CC");
  edit->SetEnabled(false);
  EXPECT_FALSE(edit->UserTypeText("x"));  // a disabled field ignores input
  EXPECT_EQ(edit->Text(), "CC");
}

TEST(Edits, AMultiByteCharacterIsTypedOnlyWhenTheHandlerKeepsAllItsBytes) {
  Application app;
  auto* form = app.CreateForm<Form>();
  auto* edit = new Edit(form);
  form->Show();
  int calls = 0;
  edit->OnKeyPress = [&calls](Object*, char& key) {
    ++calls;
    if (key == ' ') key = 0;  // the names editor's rule: no blanks
  };
  edit->UserTypeText("Dê A");
  EXPECT_EQ(edit->Text(), "DêA");
  EXPECT_EQ(calls, 5);  // "ê" is two bytes
  edit->OnKeyPress = [](Object*, char& key) {
    if (static_cast<unsigned char>(key) >= 0x80) key = 0;
  };
  edit->UserTypeText("ç");
  EXPECT_EQ(edit->Text(), "DêA");
}

}  // namespace
}  // namespace korv::forms
