// The small types that the window toolkit's classes share: events, shift
// states, alignment, anchors and modal results.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Object.h"

namespace plat {

// A set of the modifier keys held down with a key.
using TShiftState = uint8_t;
constexpr TShiftState ssShift = 0x01;
constexpr TShiftState ssAlt = 0x02;
constexpr TShiftState ssCtrl = 0x04;

using TNotifyEvent = std::function<void(TObject* sender)>;
// The key may be changed; 0 swallows it.
using TKeyEvent = std::function<void(TObject* sender, uint16_t& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char16_t& key)>;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// The parts of a control that a visual style may draw.
using TStyleElements = uint8_t;
constexpr TStyleElements seFont = 0x01;
constexpr TStyleElements seClient = 0x02;
constexpr TStyleElements seBorder = 0x04;

using TAnchors = uint8_t;
constexpr TAnchors akLeft = 0x01;
constexpr TAnchors akTop = 0x02;
constexpr TAnchors akRight = 0x04;
constexpr TAnchors akBottom = 0x08;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

using TModalResult = int32_t;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

}  // namespace plat
