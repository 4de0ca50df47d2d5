// A recording automation server for the tests of the spreadsheet class: every
// member called on it or on an object it handed out is written down as
// "owner.member(arguments)" or "owner.member := value", where the owner is the
// member that produced the object. Members listed in the answers return those
// values; every other member returns a new recorded object.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/automation/AutoObject.h"
#include "platform/core/SysUtils.h"

namespace plg::hojacalc {

using plat::AutoVariant;
using plat::String;

struct TZaznam {
  std::vector<String> Volani;
  std::map<String, AutoVariant> Odpovedi;  // by member name
};

class TZaznamovyObjekt : public plat::TAutoObject {
public:
  TZaznamovyObjekt(String jmeno, std::shared_ptr<TZaznam> zaznam) : jmeno_(std::move(jmeno)), zaznam_(std::move(zaznam)) {}

  String Jmeno() const { return jmeno_; }

  AutoVariant Invoke(plat::StringView name, plat::TAutoInvoke kind, plat::TAutoArgs args,
                     const AutoVariant& value) override {
    if (kind == plat::TAutoInvoke::Put) {
      zaznam_->Volani.push_back(jmeno_ + u"." + String(name) + u" := " + Text(value));
      return {};
    }
    String argumenty;
    for (const AutoVariant& a : args) argumenty += (argumenty.empty() ? u"" : u", ") + Text(a);
    zaznam_->Volani.push_back(jmeno_ + u"." + String(name) + u"(" + argumenty + u")");
    const auto odpoved = zaznam_->Odpovedi.find(String(name));
    if (odpoved != zaznam_->Odpovedi.end()) return odpoved->second;
    return AutoVariant(std::make_shared<TZaznamovyObjekt>(String(name), zaznam_));
  }

  static String Text(const AutoVariant& v) {
    if (v.IsObject()) return static_cast<const TZaznamovyObjekt&>(*v.Object()).Jmeno();
    if (v.IsArray()) {
      String text;
      for (const AutoVariant& a : v.Items()) text += (text.empty() ? u"" : u", ") + Text(a);
      return u"[" + text + u"]";
    }
    return plat::VarIsNull(v.Value()) ? String(u"Null") : plat::VarToStr(v.Value());
  }

private:
  String jmeno_;
  std::shared_ptr<TZaznam> zaznam_;
};

}  // namespace plg::hojacalc
