// The forms table and the category table as the rest of the program reads
// them: the six forms' ids, names and kinds; every category's class builds
// the forms its words are drilled in.
#include "conjugation/forms.h"

#include <gtest/gtest.h>

#include <string>

#include "conjugation/categories.h"

namespace mestul {
namespace {

TEST(FormsTable, TheSixFormsOfTheTableComeFirstWithTheirKinds) {
  struct Expected {
    const char* id;
    const char* name;
    RowKind row;
  };
  const Expected six[] = {
      {"seumnida", "現在終止形", RowKind::PresentFinal}, {"neun", "現在連体形", RowKind::PresentPrenominal},
      {"eun", "過去連体形", RowKind::PastPrenominal},    {"eul", "未来連体形", RowKind::FuturePrenominal},
      {"eumyeon", "仮定形", RowKind::Conditional},       {"asseumnida", "過去終止形", RowKind::PastFinal},
  };
  ASSERT_GE(Forms().size(), std::size(six));
  for (int kind = 1; kind <= 6; ++kind) {
    const FormRow& form = Forms()[static_cast<std::size_t>(kind - 1)];
    const Expected& want = six[kind - 1];
    EXPECT_EQ(form.Id, want.id);
    EXPECT_EQ(form.Name, want.name);
    EXPECT_EQ(form.Kind, kind);
    EXPECT_EQ(form.TableRow, want.row);
    EXPECT_EQ(FormOfKind(kind), &form);
    EXPECT_EQ(FindForm(want.id), &form);
  }
  EXPECT_EQ(FormOfKind(0), nullptr);
  EXPECT_EQ(FormOfKind(kLastExerciseKind + 1), nullptr);
  EXPECT_EQ(FindForm("ayo-not-yet"), nullptr);
}

// A predicate read from a category conjugates like the word the category is
// for (the words written from Korean grammar).
TEST(CategoryTable, EachClassConjugatesItsWords) {
  struct Case {
    int category;
    const char* stem;
    const char* past;  // 過去終止形, main word
    const char* eun;   // 過去連体形 (verbs) or 現在連体形 (the others)
  };
  const Case cases[] = {
      {1, "가", "갔습니다", "간"},          {5, "보", "보았습니다", "본"},          {10, "오", "왔습니다", "온"},
      {13, "넣", "넣었습니다", "넣은"},     {15, "쓰", "썼습니다", "쓴"},           {17, "부르", "불렀습니다", "부른"},
      {18, "이르", "이르렀습니다", "이른"}, {19, "푸", "펐습니다", "푼"},           {20, "하", "하였습니다", "한"},
      {22, "돕", "도왔습니다", "도운"},     {23, "눕", "누웠습니다", "누운"},       {24, "뵙", "뵈었습니다", "뵌"},
      {26, "듣", "들었습니다", "들은"},     {28, "짓", "지었습니다", "지은"},       {30, "열", "열었습니다", "연"},
      {31, "있", "있었습니다", "있는"},     {33, "계시", "계시었습니다", "계신"},   {34, "이", "이었습니다", "인"},
      {42, "작", "작았습니다", "작은"},     {53, "가깝", "가까웠습니다", "가까운"}, {55, "낫", "나았습니다", "나은"},
      {56, "빨갛", "빨갰습니다", "빨간"},   {57, "하얗", "하얬습니다", "하얀"},     {61, "길", "길었습니다", "긴"},
  };
  auto jamo = [](const char* korean) { return JamoFromKorean(korean).value(); };
  for (const Case& c : cases) {
    const CategoryRow* row = FindCategory(c.category);
    ASSERT_NE(row, nullptr);
    const Predicate p = PredicateFromCategory(jamo(c.stem), c.category);
    EXPECT_EQ(p.Class, row->Class);
    const FormResult past = BuildForm(*FindForm("asseumnida"), p);
    ASSERT_FALSE(past.Words.empty()) << c.stem;
    EXPECT_EQ(past.Words.front().Jamo, jamo(c.past)) << c.stem;
    EXPECT_EQ(past.Trace.Result, jamo(c.past)) << c.stem;
    const FormResult eun = BuildForm(*FindForm(row->Part == PartOfSpeech::Verb ? "eun" : "neun"), p);
    ASSERT_FALSE(eun.Words.empty()) << c.stem;
    EXPECT_EQ(eun.Words.front().Jamo, jamo(c.eun)) << c.stem;
  }
  EXPECT_EQ(FindCategory(0), nullptr);
  EXPECT_EQ(FindCategory(62), nullptr);
  EXPECT_EQ(Categories().size(), 61u);
  for (const CategoryRow& row : Categories()) {
    const std::string tail = "[" + std::to_string(row.Number) + "]]";
    EXPECT_TRUE(row.Name.ends_with(tail)) << row.Name;
    EXPECT_TRUE(row.Name.starts_with(PartOfSpeechName(row.Part))) << row.Name;
  }
}

}  // namespace
}  // namespace mestul
