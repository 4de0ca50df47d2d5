#include "src/runtime/Popisky.h"

#include "host/Tarvos.h"
#include "platform/core/SysUtils.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::String;

String PrelozenyPopisek(const Tarvos& tarvos, plat::StringView popisek, plat::StringView prefix) {
  TZnaky znaky;
  znaky.set(u':').set(u'&');
  const String atribut = OdstranZnaky(plat::Trim(popisek), znaky);
  String titulek = tarvos.GetAttributeCaption(String(prefix) + u"." + atribut);
  return plat::Trim(titulek).empty() ? String() : titulek;
}

}  // namespace plg
