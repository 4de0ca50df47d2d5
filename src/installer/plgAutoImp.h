// The auto-import at the end of a successful installation: print forms,
// filters and opisy that the plug-in brings as files in the folder SYSTEM
// beside its module are offered when they are newer than the days recorded in
// the plug-in's row of TabPluginInfo; the chosen ones go to the host's file
// import, and the day of every offered file is recorded, so that it is offered
// once. Which files exist at all follows from the configuration's base names.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/Tarvos.h"
#include "platform/core/DateTime.h"
#include "platform/core/String.h"
#include "src/ui/plgForm.h"

namespace plat {
class TBevel;
class TButton;
class TCheckBox;
class TLabel;
}  // namespace plat

namespace plg {

class TPluginKonfigBase;

// The kinds of file, numbered as the configuration's names go: print forms,
// filters and their second file, opisy and their second file.
enum TDruhImportu : uint8_t { diFormulare, diFiltry, diFiltryN, diOpisy, diOpisyN };
inline constexpr size_t PocetDruhuImportu = diOpisyN + 1;

class TfrmPlgAutoImport : public TfrmPlgPredek {
public:
  TfrmPlgAutoImport(plat::TComponent* AOwner, Tarvos aTarvos, const plat::String& verejneJmeno);

  plat::TLabel* lbInfo;
  plat::TBevel* Bevel1;
  plat::TBevel* Bevel2;
  plat::TCheckBox* chbTiskForm;
  plat::TCheckBox* chbFiltry;
  plat::TCheckBox* chbOpisy;
  plat::TButton* bOK;
  plat::TButton* bStorno;

  const Tarvos& FTarvos() const { return FTarvos_; }

private:
  void FormCreate();
  void FormPaint();

  Tarvos FTarvos_;
};

// Finds the files of one configuration and records what was offered.
class TAutoImport {
public:
  TAutoImport(const Tarvos& aTarvos, const TPluginKonfigBase& konfig);

  // The file of a kind: the plain name, or its language variant when the
  // legislation asks for one and it exists; empty when the family has no name.
  plat::String JmenoSouboru(TDruhImportu druh) const;
  // Whether A's or else B's file is newer than the day recorded for A; that
  // file is then `soubor` and its day `den`.
  bool TestDvojice(TDruhImportu A, TDruhImportu B, plat::String& soubor, plat::TDateTime& den) const;
  // The check boxes of the pairs that have a newer file are enabled and
  // checked; true when any has one.
  bool Priprava(TfrmPlgAutoImport& okno) const;
  // Imports the pair's newer file, or journals it as declined, and records its
  // day; a failed host import records nothing.
  void ImportDvojice(TDruhImportu A, TDruhImportu B, bool Importovat) const;

private:
  plat::TDateTime UlozenyDen(TDruhImportu druh) const;

  Tarvos FTarvos;
  const TPluginKonfigBase& FKonfig;
  plat::String FSlozka;  // the folder SYSTEM beside the module, with its separator
};

// The entry the installer window calls after its successful run, with the
// window as the owner.
void AutoImport(plat::TComponent* AOwner, const Tarvos& aTarvos);
// The same for another configuration than the plug-in's own.
void AutoImport(plat::TComponent* AOwner, const Tarvos& aTarvos, const TPluginKonfigBase& konfig);

}  // namespace plg
