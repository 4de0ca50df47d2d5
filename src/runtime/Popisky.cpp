/*
 * Replaces a control's design-time caption with the host's caption for the attribute it names.
 * PrelozPopisek first finds where the caption lives through ZdrojPopisku, then PrelozenyPopisek
 * turns that caption into the key prefix "." attribute and asks the host. A blank answer changes
 * nothing.
 */
#include "src/runtime/Popisky.h"

#include "host/Tarvos.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::String;

namespace {

// Where the control's caption is written: the control itself or its label.
plat::TControl* ZdrojPopisku(const plat::TCustomForm* form, plat::TWinControl* control) {
  // A check box whose caption is blank falls through to the label search like any other control.
  if (auto* box = dynamic_cast<plat::TCheckBox*>(control); box != nullptr && !plat::Trim(box->Caption()).empty())
    return box;
  if (form == nullptr) return nullptr;
  // The first label in component order whose FocusControl is the control wins; later ones are
  // ignored.
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* label = dynamic_cast<plat::TLabel*>(form->Components(i));
    if (label != nullptr && label->FocusControl() == control) return label;
  }
  return nullptr;
}

}  // namespace

String PrelozenyPopisek(const Tarvos& tarvos, plat::StringView popisek, plat::StringView prefix) {
  TZnaky znaky;
  znaky.set(u':').set(u'&');
  // Every ":" and "&" is removed, not only those at the ends: "  &Name: " with prefix "TabX" gives
  // the key "TabX.Name".
  const String atribut = OdstranZnaky(plat::Trim(popisek), znaky);
  String titulek = tarvos.GetAttributeCaption(String(prefix) + u"." + atribut);
  // A whitespace-only answer counts as none; a real answer is returned untrimmed.
  return plat::Trim(titulek).empty() ? String() : titulek;
}

void PrelozPopisek(const Tarvos& tarvos, const plat::TCustomForm* form, plat::TWinControl* control,
                   plat::StringView prefix) {
  if (control == nullptr) return;
  plat::TControl* zdroj = ZdrojPopisku(form, control);
  if (zdroj == nullptr) return;
  const String titulek = PrelozenyPopisek(tarvos, zdroj->Caption(), prefix);
  if (!titulek.empty()) zdroj->SetCaption(titulek);
}

}  // namespace plg
