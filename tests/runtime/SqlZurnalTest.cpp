// Journal lines: the plug-in's name before the text, 255 characters at most,
// the text as a Unicode literal.
#include <gtest/gtest.h>

#include "platform/core/Format.h"
#include "src/runtime/Zurnal.h"
#include "src/runtime/plgKonfig.h"
#include "tests/runtime/PomFunkSimHost.h"

namespace plg {
namespace {

using plat::String;

class SqlZurnalTest : public pomfunk::SimHostTest {
protected:
  void SetUp() override {
    SimHostTest::SetUp();
    PrijmiVse();
  }
  // literal is passed already quoted, so the helper adds no apostrophes of its own.
  static String Prikaz(int typ, int kod, const String& literal) {
    return plat::Format(u"EXEC dbo.hp_ZapisDoZurnalu %d,%d,%s", {typ, kod, literal});
  }
  // The prefix's length decides how much of each message fits in 255 characters, so the tests
  // compute their cut points from it.
  const String prefix_ = PluginKonfig().PluginSystemoveJmeno() + u" - ";
};

TEST_F(SqlZurnalTest, WritesTheSystemNameBeforeTheText) {
  ZapisDoZurnalu(tarvos_, 0, 77, u"Instalace OK - 2.0");
  // An empty text still writes the prefix with its trailing separator.
  ZapisDoZurnalu(tarvos_, 1, 55, u"");
  EXPECT_EQ(Sql(), (std::vector<String>{
                       u"EXEC dbo.hp_ZapisDoZurnalu 0,77,N'PlugLumbra121Tirmalunex - Instalace OK - 2.0'",
                       u"EXEC dbo.hp_ZapisDoZurnalu 1,55,N'PlugLumbra121Tirmalunex - '",
                   }));
}

TEST_F(SqlZurnalTest, A300CharacterMessageKeeps255WithThePrefix) {
  ZapisDoZurnalu(tarvos_, 0, 80, String(300, u'ř'));
  // The cut counts the prefix: the message keeps 255 - prefix_.size() of its own characters.
  EXPECT_EQ(Sql(), std::vector<String>{Prikaz(0, 80, u"N'" + prefix_ + String(255 - prefix_.size(), u'ř') + u"'")});
}

TEST_F(SqlZurnalTest, CutsBeforeApostrophesAreDoubled) {
  // The 255th character is the first of four apostrophes: only it is kept, doubled.
  const String xy = String(254 - prefix_.size(), u'x');
  ZapisDoZurnalu(tarvos_, 255, -1, xy + u"''''" + String(40, u'y'));
  EXPECT_EQ(Sql(), std::vector<String>{Prikaz(255, -1, u"N'" + prefix_ + xy + u"'''")});
}

TEST_F(SqlZurnalTest, KeepsATextThatFitsWhole) {
  // Together with the prefix this text is exactly 255 characters, so nothing is cut, even though
  // doubling the final apostrophe makes the literal longer.
  const String text = String(255 - prefix_.size() - 1, u'é') + u"'";
  ZapisDoZurnalu(tarvos_, 0, 8, text);
  EXPECT_EQ(Sql(), std::vector<String>{Prikaz(0, 8, u"N'" + prefix_ + text + u"''")});
}

}  // namespace
}  // namespace plg
