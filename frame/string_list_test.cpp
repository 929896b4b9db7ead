#include "frame/string_list.h"

#include <gtest/gtest.h>

#include "frame/exceptions.h"
#include "platform/ansi_text.h"

namespace {

std::vector<std::string> Items(const TStringList& list) {
  std::vector<std::string> r;
  r.reserve(list.Count());
  for (int i = 0; i < list.Count(); ++i) r.push_back(list.Strings(i));
  return r;
}

struct DelimitedCase {
  const char* text;
  std::vector<std::string> items;
};

TEST(StringListTest, CommaTextFollowsTheItemRules) {
  const DelimitedCase cases[] = {
      {"", {}},
      {"a,b", {"a", "b"}},
      {"a,", {"a", ""}},
      {"\"x\",", {"x", ""}},
      {"  a  ,  b  ", {"a", "b"}},
      {"a b", {"a", "b"}},  // an unquoted item ends at a blank
      {"\"a b\",c", {"a b", "c"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {",,", {"", "", ""}},
      {"\"\",\"\"", {"", ""}},
      {"\"open", {"open"}},
  };
  for (const auto& c : cases) {
    TStringList list;
    list.SetCommaText(c.text);
    EXPECT_EQ(Items(list), c.items) << c.text;
  }
}

TEST(StringListTest, DelimitedTextWithSemicolonKeepsQuotedDelimiters) {
  TStringList list;
  list.SetDelimitedText("*.bgl;\"a;b.txt\";*.bmp", ';', '"');
  EXPECT_EQ(Items(list), (std::vector<std::string>{"*.bgl", "a;b.txt", "*.bmp"}));
}

TEST(StringListTest, TextSplitsAtEveryLineEnd) {
  TStringList list;
  list.SetText("a\r\nb\rc\nd");
  EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(list.Text(), "a\r\nb\r\nc\r\nd\r\n");
  list.SetText("a\n\nb\r\n");
  EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "", "b"}));
}

class Counted : public TObject {
 public:
  explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
  ~Counted() override { --*alive_; }

 private:
  int* alive_;
};

TEST(StringListTest, OwningListFreesItsObjects) {
  int alive = 0;
  {
    TStringList list(true);
    list.Add("a", new Counted(&alive));
    list.Add("b", new Counted(&alive));
    list.Add("c", new Counted(&alive));
    list.Delete(1);
    EXPECT_EQ(alive, 2);
    list.SetObject(0, new Counted(&alive));
    EXPECT_EQ(alive, 2);
  }
  EXPECT_EQ(alive, 0);
}

TEST(StringListTest, PositionsOutsideTheListRaise) {
  TStringList list;
  list.Add("a");
  EXPECT_THROW(list.Strings(1), EListError);
  EXPECT_THROW(list.Delete(-1), EListError);
  EXPECT_THROW(list.Insert(2, "x"), EListError);
  list.Insert(1, "b");
  EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "b"}));
}

TEST(StringListTest, LookupsIgnoreCase) {
  TStringList list;
  list.Add("Title=One");
  list.Add("title=Two");
  list.Add("General");
  EXPECT_EQ(list.IndexOf("GENERAL"), 2);
  EXPECT_EQ(list.IndexOfName("TITLE"), 0);
  EXPECT_EQ(list.Values("tItLe"), "One");
  EXPECT_EQ(list.Name(2), "");
}

TEST(StringListTest, MoveExchangeAndSorts) {
  TStringList list;
  for (const char* s : {"c", "A", "b"}) list.Add(s);
  list.Sort();
  EXPECT_EQ(Items(list), (std::vector<std::string>{"A", "b", "c"}));
  list.Move(0, 2);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"b", "c", "A"}));
  list.Exchange(0, 1);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"c", "b", "A"}));
  // A comparer that reads the list by position, reversing the order.
  list.CustomSort(
      [](const TStringList& l, int a, int b) { return -CompareText(l.Strings(a), l.Strings(b)); });
  EXPECT_EQ(Items(list), (std::vector<std::string>{"c", "b", "A"}));
}

}  // namespace
