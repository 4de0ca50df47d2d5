// The simple progress window: borderless, with a picture, a label, up to two
// progress bars (the second with a label of its own) and an interrupt button
// that is there only when the caller passes a stop flag. While it is shown
// every other window of the application is disabled; it closes only through
// Kill, which its holder runs at the latest when it goes out of scope.
#pragma once

#include <cstdint>

#include "platform/ui/Form.h"
#include "src/ui/VlastnikOkna.h"
#include "src/ui/ZakazanaOkna.h"

namespace plat {
class TButton;
class TImage;
class TLabel;
class TPanel;
class TProgressBar;
}  // namespace plat

namespace plg {

class TAkce : public plat::TForm {
public:
  // The label alone (the first bar keeps the range 0 to 100 and stays hidden).
  static TVlastnikOkna<TAkce> CShow0(plat::StringView aLabel1, bool* aStop);
  // The label and one bar. aWaitOnEnd pauses a moment when the bar reaches its
  // maximum; aZobrazForLabel1_NzN adds the count " (n/max)" to the label.
  static TVlastnikOkna<TAkce> CShow1(plat::StringView aLabel1, int32_t aMin, int32_t aMax, bool* aStop, bool aWaitOnEnd,
                                     bool aZobrazForLabel1_NzN);
  // Two labels and two bars, with the pause at the end.
  static TVlastnikOkna<TAkce> CShow2(plat::StringView aLabel1, plat::StringView aLabel2, int32_t aMin, int32_t aMax,
                                     bool* aStop, bool aZobrazForLabel1_NzN);
  // Closes and frees the window; nothing for an empty holder.
  static void Kill(TVlastnikOkna<TAkce>& akce);

  // Each sets a bar (and, with a text, its label), then processes pending messages.
  void Progres1(int32_t p, plat::StringView txt);
  void Progres2(int32_t p, plat::StringView txt);
  void ProgresTxt(plat::StringView txt);
  void SetProgres1(int32_t min1, int32_t max1, plat::StringView txt);
  void SetProgres2(int32_t min2, int32_t max2, plat::StringView txt);
  int32_t GetProges1() const;
  int32_t GetProges2() const;
  // Resume and pause the animation of a first bar in marquee style.
  void ClockGo();
  void ClockStop();

private:
  struct TNastaveni {
    int32_t typ;
    plat::StringView label1;
    plat::StringView label2;
    int32_t min;
    int32_t max;
    bool* stop;
    bool waitOnEnd;
    bool zobrazPocet;
  };

  TAkce();

  static TVlastnikOkna<TAkce> Zobraz(const TNastaveni& nastaveni);
  void VytvorOvladace();
  void Nastav(const TNastaveni& nastaveni);
  void Rozvrhni();
  void ObnovLabel1();

  void FormCreate();
  void FormCloseQuery(bool& canClose);
  void Button1Click();

  plat::TPanel* Panel1;
  plat::TImage* ImageIQ;
  plat::TLabel* Label1;
  plat::TProgressBar* ProgressBar1;
  plat::TLabel* Label2;
  plat::TProgressBar* ProgressBar2;
  plat::TButton* Button1;

  int32_t FTyp = 0;
  bool* FStop = nullptr;
  bool FWantClose = false;
  bool FWaitOnEnd = false;
  bool FZobrazForLabel1_NzN = false;
  TZakazanaOkna FWindowList;
  plat::String FTextOfLabel1;
};

}  // namespace plg
