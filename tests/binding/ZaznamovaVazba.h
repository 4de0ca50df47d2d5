// A binding that writes every call of its binder into a shared log, answers
// the validation as told, and can run a step of its own when it refills.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "src/binding/NapojPlg.h"

namespace plg::testy {

class TZaznamovaVazba : public TObjNapoj {
public:
  TZaznamovaVazba(std::vector<std::string>& zaznam, std::string jmeno, bool napojovatko_ = true)
      : TObjNapoj(Tarvos(), napojovatko_, TZadaniVazby{}, new TLocalField(plat::Null(), true, {})),
        zaznam_(zaznam),
        jmeno_(std::move(jmeno)) {}
  ~TZaznamovaVazba() override { Zapis("free"); }

  void napln(bool sFiltrem) override {
    Zapis(sFiltrem ? "napln(1)" : "napln(0)");
    if (PriNaplneni) PriNaplneni();
  }
  void update(bool WithProcZmena) override { Zapis(WithProcZmena ? "update(1)" : "update(0)"); }
  bool dataOK() override {
    Zapis("dataOK");
    return Platna;
  }

  void nextControl() override {}
  bool IsRO() override { return false; }

  bool Platna = true;
  std::function<void()> PriNaplneni;

private:
  void Zapis(const char* volani) { zaznam_.push_back(jmeno_ + "." + volani); }

  std::vector<std::string>& zaznam_;
  std::string jmeno_;
};

}  // namespace plg::testy
