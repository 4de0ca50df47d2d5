// Golden texts: a window's layout written out as text and compared with a
// checked-in file under tests/<folder>/golden/, so that a test states what
// the user sees as one reviewable text instead of re-listing it field by field.
//
// To regenerate after an intended change, run the test with TV_UPDATE_GOLDEN=1
// in the environment; the test then writes the file instead of comparing, and
// the change is reviewed in the diff like any other:
//
//   TV_UPDATE_GOLDEN=1 build/test/tests/planning_tests --gtest_filter='*Layout*'
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/core/SysUtils.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormText.h"
#include "platform/ui/ShortCut.h"
#include "platform/ui/TreeList.h"

namespace plg::vzor {

inline const char* JmenoDruhu(plat::TTreeListColumnKind druh) {
  switch (druh) {
    case plat::ckNumber: return "number";
    case plat::ckDate: return "date";
    default: return "text";
  }
}

inline const char* JmenoZarovnani(plat::TAlignment zarovnani) {
  switch (zarovnani) {
    case plat::taRightJustify: return "right";
    case plat::taCenter: return "center";
    default: return "left";
  }
}

inline std::string Text(plat::StringView text) { return plat::ToUtf8(plat::QuoteText(text)); }

inline std::string RadekSloupce(const plat::TTreeListColumn& sloupec) {
  std::string radek = "    " + plat::ToUtf8(sloupec.Name()) + " " + Text(sloupec.Caption()) +
                      " width=" + std::to_string(sloupec.Width()) + " kind=" + JmenoDruhu(sloupec.Kind()) +
                      " align=" + JmenoZarovnani(sloupec.Alignment());
  if (!sloupec.DisplayFormat().empty()) radek += " format=" + Text(sloupec.DisplayFormat());
  if (sloupec.Tag() != 0) radek += " tag=" + std::to_string(sloupec.Tag());
  if (!sloupec.Visible()) radek += " hidden";
  return radek + "\n";
}

// What the form's text leaves out of its layout: size limits, the actions
// with their keys, the controls that run them, and every column of the tree
// lists with its width, kind, alignment, format and tag, hidden ones included.
inline std::string Rozvrzeni(const plat::TCustomForm& okno) {
  const plat::TSizeConstraints& meze = okno.Constraints();
  std::string text = "layout\n  min " + std::to_string(meze.MinWidth) + "x" + std::to_string(meze.MinHeight) + "\n";
  for (int i = 0; i < okno.ComponentCount(); ++i) {
    const plat::TComponent* k = okno.Components(i);
    const std::string jmeno = plat::ToUtf8(k->Name());
    if (const auto* akce = dynamic_cast<const plat::TCustomAction*>(k)) {
      text += "  action " + jmeno + " " + Text(akce->Caption());
      if (akce->ShortCut() != plat::scNone) text += " key=" + plat::ToUtf8(plat::ShortCutToText(akce->ShortCut()));
      text += "\n";
    } else if (const auto* prvek = dynamic_cast<const plat::TControl*>(k); prvek && prvek->Action()) {
      text += "  " + jmeno + " runs " + plat::ToUtf8(prvek->Action()->Name()) + "\n";
    }
    if (const auto* seznam = dynamic_cast<const plat::TTreeList*>(k)) {
      text += "  columns of " + jmeno + "\n";
      for (int c = 0; c < seznam->ColumnCount(); ++c) text += RadekSloupce(*seznam->Columns(c));
    }
  }
  return text;
}

// The form as the user sees it, then its layout.
inline std::string OknoJakoText(const plat::TCustomForm& okno) {
  return plat::ToUtf8(plat::FormToText(okno)) + Rozvrzeni(okno);
}

// Compares text with tests/<soubor> (e.g. "planning/golden/EditacePlanu.txt").
inline void PorovnejSeVzorem(const std::string& text, const std::string& soubor) {
  const std::string cesta = std::string(TV_SOURCE_DIR) + "/tests/" + soubor;
  const char* obnovit = std::getenv("TV_UPDATE_GOLDEN");
  if (obnovit != nullptr && *obnovit != '\0') {
    std::ofstream(cesta, std::ios::binary) << text;
    std::cout << "[ golden ] wrote " << cesta << "\n";
    return;
  }
  std::ifstream vstup(cesta, std::ios::binary);
  ASSERT_TRUE(vstup.good()) << cesta << " is missing; run with TV_UPDATE_GOLDEN=1 to write it, then review it";
  const std::string vzor((std::istreambuf_iterator<char>(vstup)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, vzor) << "differs from " << soubor << "; if the change is intended, run with TV_UPDATE_GOLDEN=1 "
                        << "and review the diff";
}

}  // namespace plg::vzor
