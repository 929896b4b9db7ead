#include "platform/posix/vdf_reader.h"

#include <gtest/gtest.h>

namespace platform::posix {
namespace {

TEST(VdfReaderTest, ReadsNestedBlocksQuotedAndBareWords) {
  const char text[] =
      "// written by Steam\r\n"
      "\"libraryfolders\"\r\n"
      "{\r\n"
      "\t\"0\"\r\n"
      "\t{\r\n"
      "\t\t\"path\"\t\t\"/home/u/.local/share/Steam\"\r\n"
      "\t\t\"apps\" { \"314160\" \"12\" }\r\n"
      "\t}\r\n"
      "\tcontentstatsid -42 // a comment after a pair\n"
      "\t\"1\" { \"PATH\" \"D:\\\\Steam \\\"Games\\\"\" \"label\" \"\" }\n"
      "}";
  VdfNode root;
  ASSERT_TRUE(ParseVdf(text, &root));
  ASSERT_EQ(root.children.size(), 1u);
  const VdfNode* list = FindVdfChild(root, "LibraryFolders");  // keys compare without case
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->block);
  ASSERT_EQ(list->children.size(), 3u);
  const VdfNode& first = list->children[0];
  EXPECT_EQ(first.key, "0");
  EXPECT_EQ(FindVdfChild(first, "path")->value, "/home/u/.local/share/Steam");
  EXPECT_EQ(FindVdfChild(*FindVdfChild(first, "apps"), "314160")->value, "12");
  EXPECT_EQ(list->children[1].key, "contentstatsid");
  EXPECT_EQ(list->children[1].value, "-42");
  EXPECT_FALSE(list->children[1].block);
  const VdfNode& second = list->children[2];
  EXPECT_EQ(FindVdfChild(second, "path")->value, "D:\\Steam \"Games\"");
  EXPECT_EQ(FindVdfChild(second, "label")->value, "");
  EXPECT_EQ(FindVdfChild(second, "missing"), nullptr);
}

TEST(VdfReaderTest, DamagedTextIsRefused) {
  const char* damaged[] = {
      "\"a\" { \"b\" \"c\"",   // a block left open
      "\"a\" \"b\" }",         // a close without an open
      "\"a\" { \"b\" }",       // a key without a value
      "\"a\"",                 // the same at the end of the text
      "{ \"a\" \"b\" }",       // a block without a key
      "\"a\" \"unterminated",  // an open quote
      "\"a\" \"ends in \\",    // an escape at the end
  };
  for (const char* text : damaged) {
    VdfNode root;
    EXPECT_FALSE(ParseVdf(text, &root)) << text;
  }
  VdfNode empty;
  EXPECT_TRUE(ParseVdf(" \r\n// only a comment", &empty));
  EXPECT_TRUE(empty.children.empty());
}

}  // namespace
}  // namespace platform::posix
