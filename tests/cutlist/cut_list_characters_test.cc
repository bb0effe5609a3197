// What a cut list's characters become: the encodings a file may be saved
// in, the punctuation and letters other tools write, and what the messages
// quote of a list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cutlist/cut_list_export.h"
#include "cutlist/cut_list_import.h"

namespace pw::cutlist {
namespace {

struct Read {
  JobData job;
  std::vector<std::string> messages;  // the problems, or else the notices
  bool imported = false;
};

Read Import(const std::string& bytes) {
  const CutListImport r = ImportCutList(bytes, CutListOptions{});
  Read out;
  out.imported = r.change.has_value();
  if (r.change) ApplyJobChange(*r.change, out.job);
  for (const Problem& p : r.problems) out.messages.push_back(p.Message());
  if (r.change) out.messages = r.notices;
  return out;
}

bool AnyHas(const std::vector<std::string>& texts, const std::string& part) {
  for (const std::string& t : texts)
    if (t.find(part) != std::string::npos) return true;
  return false;
}

std::string Utf16(std::u16string_view text, bool big_endian) {
  std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    out += big_endian ? high : low;
    out += big_endian ? low : high;
  }
  return out;
}

struct Spelling {
  const char* description;  // UTF-8, as other tools write it
  const char* code_page;    // what the job holds
};

TEST(CutListCharactersTest, PunctuationAndLettersOfOtherToolsTakeTheirNearestCodePageForm) {
  const Spelling cases[] = {
      {"Side \xE2\x80\x93 left", "Side - left"},           // en dash
      {"Top\xE2\x80\x94" "front", "Top-front"},            // em dash
      {"\xE2\x80\x9C" "Door\xE2\x80\x9D", "\"Door\""},     // curly double quotes
      {"Bob\xE2\x80\x99s shelf", "Bob's shelf"},           // curly apostrophe
      {"Panel 18\xE2\x80\xB3", "Panel 18\""},              // double prime for inches
      {"600\xC3\x97" "400", "600x400"},                    // multiplication sign
      {"18\xE2\x80\xAFmm 3\xE2\x80\x89" "4", "18 mm 3 4"},  // narrow no-break and thin spaces
      {"Shelf\xE2\x80\xA6", "Shelf..."},                   // ellipsis
      {"\xC2\xBE ply", "3/4 ply"},                         // three quarters
      {"Sh\xC2\xAD" "elf", "Shelf"},                       // soft hyphen: nothing
      {"a\xC2\xA0" "b", "a\xFF" "b"},                      // the code page's own no-break space
      {"Caf\xC3\xA9", "Caf\x82"},                          // composed e acute
      {"Cafe\xCC\x81", "Caf\x82"},                         // e, then the acute accent
      {"Cafe\xCC\x83", "Cafe"},                            // an accent the code page has not on e
      {"\xC3\x80 la carte", "A la carte"},                 // A grave: the code page has a grave only
      {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "L\xA2" "dz"},      // Polish L, o acute, z acute
      {"C\xC5\x93ur", "Coeur"},                            // oe ligature
  };
  for (const Spelling& c : cases) {
    SCOPED_TRACE(c.description);
    const Read r = Import(std::string("Length,Width,Qty,Description\n720,560,1,") + c.description + "\n");
    ASSERT_TRUE(r.imported) << r.messages.front();
    EXPECT_EQ(r.job.PieceDescription(1), c.code_page);
  }
}

TEST(CutListCharactersTest, TheNoticeNamesTheRowsWrittenInANearerForm) {
  const Read r = Import("Length,Width,Qty,Description\n"
                        "720,560,1,Side \xE2\x80\x93 left\n"
                        "500,400,1,Back\n"
                        "300,200,1,Bob\xE2\x80\x99s\n");
  ASSERT_TRUE(r.imported);
  EXPECT_TRUE(AnyHas(r.messages, "rows 2, 4: characters the PC code page lacks are written in their nearest "
                                 "form, the first '\xE2\x80\x93' (U+2013) as '-'"))
      << testing::PrintToString(r.messages);
  const Read plain = Import("Length,Width,Qty,Description\n720,560,1,Caf\xC3\xA9\n");
  EXPECT_FALSE(AnyHas(plain.messages, "nearest")) << "a letter the code page has is its own";
}

TEST(CutListCharactersTest, OnlyACharacterWithoutAFormIsRefused) {
  const Read r = Import("Length,Width,Qty,Description\n720,560,1,Side \xE2\x80\x93 left\n500,400,1,5 \xE2\x82\xAC\n");
  EXPECT_FALSE(r.imported);
  EXPECT_EQ(r.messages, std::vector<std::string>{
                            "row 3: the description holds '\xE2\x82\xAC' (U+20AC), which the PC code page cannot hold"});
}

TEST(CutListCharactersTest, Utf16WithAByteOrderMarkReadsLikeUtf8) {
  // A spreadsheet's "Unicode text": tabs between the fields, CR LF.
  const std::u16string text = u"Part name\tLength\tWidth\tCount\r\nT\u00FCr \u2013 links\t720\t396\t2\r\nSide\t700\t560\t1\r\n";
  const Read utf8 = Import("Part name\tLength\tWidth\tCount\r\nT\xC3\xBCr \xE2\x80\x93 links\t720\t396\t2\r\n"
                           "Side\t700\t560\t1\r\n");
  ASSERT_TRUE(utf8.imported);
  EXPECT_EQ(utf8.job.PieceDescription(2), "T\x81r - links");
  for (const bool big_endian : {false, true}) {
    SCOPED_TRACE(big_endian ? "big-endian" : "little-endian");
    const Read r = Import(Utf16(text, big_endian));
    ASSERT_TRUE(r.imported) << r.messages.front();
    EXPECT_EQ(r.job.Bytes(), utf8.job.Bytes());
  }
  // A character beyond the first plane is two units: still one character, refused by its name.
  const Read emoji = Import(Utf16(u"Length,Width,Description\r\n7,7,\U0001F600\r\n", false));
  EXPECT_EQ(emoji.messages, std::vector<std::string>{"row 2: the description holds '\xF0\x9F\x98\x80' (U+1F600), "
                                                     "which the PC code page cannot hold"});
}

TEST(CutListCharactersTest, OtherEncodingsAreRefusedByTheirName) {
  const std::string list = "Length,Width\r\n7,7\r\n";
  const auto spaced = [&](bool nul_first, std::size_t nuls) {
    std::string out;
    for (char c : list) {
      if (nul_first) out.append(nuls, '\0');
      out += c;
      if (!nul_first) out.append(nuls, '\0');
    }
    return out;
  };
  struct Case {
    std::string bytes;
    const char* named;
  };
  const Case cases[] = {
      {std::string("\xFF\xFE\0\0", 4) + spaced(false, 3), "the file is UTF-32 (little-endian), "},
      {std::string("\0\0\xFE\xFF", 4) + spaced(true, 3), "the file is UTF-32 (big-endian), "},
      {spaced(false, 1), "the file is UTF-16 (little-endian) without a byte order mark"},
      {spaced(true, 1), "the file is UTF-16 (big-endian) without a byte order mark"},
      {spaced(false, 3), "the file is UTF-32 (little-endian) without a byte order mark"},
      {std::string("PK\3\4\0\0\x14\0\x06\0", 10), "the file holds NUL bytes, which no text does"},
      {Utf16(u"Length,Width\n7,7\n", false) + "\n", "the UTF-16 (little-endian) text is broken at byte 37: "
                                                   "it ends inside a character"},
      {Utf16(u"Length,Width\n7,7,\xD83D\n", true), "the UTF-16 (big-endian) text is broken at byte 37: "
                                                  "a first half of a character without its second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    const Read r = Import(c.bytes);
    EXPECT_FALSE(r.imported);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_TRUE(r.messages[0].starts_with(c.named)) << r.messages[0];
    EXPECT_TRUE(SurveyCutList(c.bytes).unreadable);
  }
}

TEST(CutListCharactersTest, MessagesShowControlBytesOfTheListEscaped) {
  // An escape sequence in a length field, a C1 control in a quantity, a tab and a line
  // end in a material name, and the PC code page's letters in a file that is no UTF-8.
  struct Case {
    std::string list;
    std::string message;
  };
  const Case cases[] = {
      {"Length,Width\n\x1B[2J\x1B[31m,5\n", "row 2: the length '\\x1B[2J\\x1B[31m' is not a number"},
      {"Length,Width,Qty\n5,5,\xC2\x9B" "6n\n", "row 2: the qty \\u009B6n is out of bounds"},
      {"Length,Width,Material\n5,5,\"Oak\tA\r\nx\"\n5,5,MDF\n", "Oak\\x09A\\x0D\\x0Ax (1 piece)"},
      {"Length,Width\nEich\x82,5\n", "row 2: the length 'Eich\xC3\xA9' is not a number"},
      {"\xEF\xBB\xBFLength,Width\nEich\x82,5\n", "row 2: the length 'Eich\\x82' is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Read r = Import(c.list);
    EXPECT_FALSE(r.imported);
    EXPECT_TRUE(AnyHas(r.messages, c.message)) << testing::PrintToString(r.messages);
    for (const std::string& m : r.messages)
      for (char ch : m) EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) << m;
  }
}

TEST(CutListCharactersTest, FormulaCellsAreExportedNeutralAndReadBackUnchanged) {
  const std::string descriptions[] = {"=cmd|' /C calc'!A0", "+1+1", "-2", "@SUM(A1)", "'=quoted", "'plain", "a=b"};
  JobData job;
  int i = 1;
  for (const std::string& d : descriptions) {
    job.SetPieceLength(i, 100 - i);
    job.SetPieceHeight(i, 10);
    job.SetPieceQuantity(i, 1);
    job.SetPieceDescription(i, d);
    ++i;
  }
  std::string error;
  const auto exported = ExportCutList(job, ',', error);
  ASSERT_TRUE(exported.has_value()) << error;
  for (const char* cell : {",'=cmd|' /C calc'!A0,", ",'+1+1,", ",'-2,", ",'@SUM(A1),", ",''=quoted,", ",'plain,",
                           ",a=b,"})
    EXPECT_NE(exported->text.find(cell), std::string::npos) << cell << " in\n" << exported->text;
  const Read back = Import(exported->text);
  ASSERT_TRUE(back.imported) << back.messages.front();
  EXPECT_EQ(back.job.Bytes(), job.Bytes());
}

}  // namespace
}  // namespace pw::cutlist
