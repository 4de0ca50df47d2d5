// The catalogue of numbered messages: every user-facing text of the framework,
// in Czech with its Slovak text, its number for the language modules and, for a
// few messages, the identity under which the installer registers the caption.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/String.h"
#include "src/runtime/Hlasky.h"

namespace plg {

// Messages are numbered 0..PocetHlasek-1; 0 = no message.
inline constexpr std::size_t PocetHlasek = 173;

struct TplgHlaska {
  TplgTxt SelfIdent = 0;
  std::u16string_view H{};   // Czech
  std::u16string_view SK{};  // Slovak; empty where the message has none
  uint32_t W = 0;            // 5000000 + index
  std::u16string_view GUID{};
  std::u16string_view I{};  // note for translators
  std::u16string_view E{};  // English
  std::u16string_view D{};  // German
};

extern const std::array<TplgHlaska, PocetHlasek> GplgHlasky;

// The Czech text of a message; empty for an index beyond the catalogue.
plat::String CtiOznamCesky(TplgTxt index);

}  // namespace plg
