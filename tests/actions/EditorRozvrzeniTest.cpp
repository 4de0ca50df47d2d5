// The generic record editor's own controls, what its tool bar and menu do,
// and the maker's variant.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/ShortCut.h"
#include "platform/win/VirtualKeys.h"
#include "src/actions/plgAkce.h"
#include "src/actions/plgEditor_Lumbra.h"
#include "tests/actions/AkceTestPodpora.h"

namespace plg::akcetest {
namespace {

// Finds a component by name and casts it to T. If it is missing or of another class, it throws a
// runtime_error naming it, so the test fails with that name instead of following a null.
template <class T>
T& Najdi(const plat::TComponent& okno, const char16_t* jmeno) {
  auto* prvek = dynamic_cast<T*>(okno.FindComponent(jmeno));
  if (prvek == nullptr) throw std::runtime_error("no " + plat::ToUtf8(jmeno));
  return *prvek;
}

class EditorRozvrzeniTest : public AkceTest {
protected:
  // Builds an editor of the given class on the fixture's data source and actions object, and runs
  // Initialize before handing it back. The members it points to live as long as the fixture, which
  // outlasts each editor.
  template <class Okno = TfrmPlgEditor>
  plat::TOwned<Okno> Editor() {
    plat::TOwned<Okno> editor(new Okno(nullptr, &zdroj_, &akce_, T()));
    editor->Initialize();
    return editor;
  }

  plat::TDataSource zdroj_{nullptr};
  // An actions object with no browse (bZadny) and no editor class, enough for the editor to be
  // constructed.
  TplgAkcePrehledu akce_{T(), bZadny, nullptr};
};

TEST_F(EditorRozvrzeniTest, ToolBarActionsAndMenuOfTheEditor) {
  const auto editor = Editor();
  // The editor keeps its designed size and the parent's font rather than scrolling or rescaling.
  EXPECT_FALSE(editor->AutoScroll());
  EXPECT_FALSE(editor->Scaled());
  EXPECT_TRUE(editor->ParentFont());

  auto& nastroje = Najdi<plat::TToolBar>(*editor, u"ToolBarEdit");
  // Tool buttons show captions beside their images.
  EXPECT_TRUE(nastroje.ShowCaptions());
  EXPECT_TRUE(nastroje.List());
  auto& seznam = Najdi<plat::TActionList>(*editor, u"AL_Nav");
  const struct {
    const char16_t* tlacitko;
    const char16_t* akce;
    const char16_t* popisek;
    uint16_t klavesa;
  } sipky[] = {{u"TBPrior", u"A_Prior", u"<--", plat::VK_PRIOR}, {u"TBNext", u"A_Next", u"-->", plat::VK_NEXT}};
  for (const auto& s : sipky) {
    SCOPED_TRACE(plat::ToUtf8(s.akce));
    auto& akce = Najdi<plat::TAction>(*editor, s.akce);
    auto& tlacitko = Najdi<plat::TToolButton>(*editor, s.tlacitko);
    // The button is driven by its action, so caption clicks and the shortcut run the same code.
    EXPECT_EQ(tlacitko.Action(), &akce);
    EXPECT_EQ(tlacitko.Parent(), &nastroje);
    EXPECT_EQ(tlacitko.Caption(), s.popisek);
    EXPECT_EQ(akce.ActionList(), &seznam);
    EXPECT_EQ(akce.ShortCut(), plat::ShortCut(s.klavesa, plat::ssCtrl));
  }
  auto& tbAkce = Najdi<plat::TToolButton>(*editor, u"tbAkce");
  // The actions button uses the first image of the list.
  EXPECT_EQ(tbAkce.ImageIndex(), 0);
  EXPECT_EQ(tbAkce.Parent(), &nastroje);

  auto& menu = Najdi<plat::TPopupMenu>(*editor, u"PopupMenuEdit");
  EXPECT_EQ(editor->PopupMenu(), &menu);
  // The popup menu holds exactly one item, Original.
  ASSERT_EQ(menu.Items().Count(), 1);
  EXPECT_EQ(menu.Items().Items(0), &Najdi<plat::TMenuItem>(*editor, u"miOriginalniVelikost"));
  EXPECT_EQ(menu.Items().Items(0)->Caption(), u"Original");
}

TEST_F(EditorRozvrzeniTest, ArrowsMoveBetweenPagesAndOriginalRestoresTheSize) {
  const auto editor = Editor();
  auto& stranky = Najdi<plat::TPageControl>(*editor, u"PageControlEdit");
  // A second page is added, with the editor as owner, so Next has somewhere to go.
  auto* druha = new plat::TTabSheet(editor.get());
  druha->SetPageControl(&stranky);
  stranky.SetActivePageIndex(0);
  auto& dalsi = Najdi<plat::TAction>(*editor, u"A_Next");
  auto& predchozi = Najdi<plat::TAction>(*editor, u"A_Prior");
  dalsi.Execute();
  EXPECT_EQ(stranky.ActivePageIndex(), 1);
  dalsi.Execute();
  // Next does nothing on the last page rather than wrapping to the first; Prior likewise stops at
  // page 0.
  EXPECT_EQ(stranky.ActivePageIndex(), 1) << "the last page stays";
  predchozi.Execute();
  predchozi.Execute();
  EXPECT_EQ(stranky.ActivePageIndex(), 0);

  const int32_t sirka = editor->Width();
  const int32_t vyska = editor->Height();
  // Both the position and the size are changed. Original restores only the size, so Left stays 10.
  editor->SetBounds(10, 20, sirka + 200, vyska + 100);
  Najdi<plat::TMenuItem>(*editor, u"miOriginalniVelikost").Click();
  EXPECT_EQ(editor->Width(), sirka);
  EXPECT_EQ(editor->Height(), vyska);
  EXPECT_EQ(editor->Left(), 10);
}

TEST_F(EditorRozvrzeniTest, TheMakersVariantLetsTheStyleDrawItsPanelAndFocusEdit) {
  const auto editor = Editor<TfrmPlgEditor_Lumbra>();
  // The maker's variant lets the style draw font, client and border on the form, its panel and the
  // focus edit.
  const plat::TStyleElements vse = plat::seFont | plat::seClient | plat::seBorder;
  EXPECT_EQ(editor->StyleElements(), vse);
  EXPECT_EQ(Najdi<plat::TPanel>(*editor, u"PanelEdit").StyleElements(), vse);
  EXPECT_EQ(Najdi<plat::TEdit>(*editor, u"EditProFocusPredButtonOK").StyleElements(), vse);
  // The variant still finds ToolBarEdit, so it builds on the generic editor's components.
  EXPECT_NE(editor->FindComponent(u"ToolBarEdit"), nullptr) << "the variant keeps the editor's layout";
}

}  // namespace
}  // namespace plg::akcetest
